<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>TGameForm</name>
    <message>
        <source>Platterdash</source>
        <translation>Platterdash</translation>
    </message>
    <message>
        <source>[Rules]<byte value="xd"/>
One point for clicking a dish.<byte value="xd"/>
Another fork comes up for clicking the table.<byte value="xd"/>
Game over for clicking a fork.<byte value="xd"/>
Game over when mouse pointer is out of the game screen.<byte value="xd"/>
<byte value="xd"/>
[Tips]<byte value="xd"/>
To start the game, press Space key or Enter key.</source>
        <translation>[Zasady]<byte value="xd"/>
Kliknięcie talerza daje jeden punkt.<byte value="xd"/>
Kliknięcie stołu dokłada kolejny widelec.<byte value="xd"/>
Kliknięcie widelca kończy grę.<byte value="xd"/>
Wyjście wskaźnikiem myszy poza pole gry kończy grę.<byte value="xd"/>
<byte value="xd"/>
[Wskazówki]<byte value="xd"/>
Aby rozpocząć grę, naciśnij spację lub Enter.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash<byte value="xd"/>
Wersja %1<byte value="xd"/>
Copyright (c) 2026 twórcy Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Nie udało się wczytać grafiki programu.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Status...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Wyzeruj rekord...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Liczba &amp;widelców...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Liczba &amp;talerzy...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Szybkość...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>Kliknięcie przy &amp;zwolnieniu</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>&amp;Przywracaj położenie</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Odtwarzaj &amp;dźwięki</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>&amp;Ustawienia domyślne...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Wskazówki...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O grze...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Liczba widelców</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Podaj liczbę widelców (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Liczba talerzy</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Podaj liczbę talerzy (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Podaj szybkość gry (%1-%2 ms):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Rekord zostanie wyzerowany.<byte value="xd"/>
<byte value="xd"/>
Czy na pewno?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyzeruj rekord</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Zostaną przywrócone ustawienia domyślne.<byte value="xd"/>
<byte value="xd"/>
Rekord zostanie wyzerowany.<byte value="xd"/>
<byte value="xd"/>
Czy na pewno?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Zostanie otwarty plik pomocy HTML.<byte value="xd"/>
<byte value="xd"/>
Kontynuować?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Nie udało się otworzyć pliku pomocy: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Nie udało się zapisać opcji i rekordu do pliku
%1

Sprawdź, czy można zapisywać w jego folderze i czy dysk nie jest pełny.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Język...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Naciśnij spację lub Enter albo kliknij stół, aby przygotować grę.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Gotowe. Ustaw wskaźnik na stole i kliknij, aby rozpocząć grę.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Trwa gra. Klikaj talerze, nigdy widelce, i trzymaj wskaźnik na stole.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Rekord! Wynik: %1. Rekord: %2. Naciśnij spację lub Enter, aby rozpocząć nową grę.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Koniec gry. Wynik: %1. Rekord: %2. Naciśnij spację lub Enter, aby rozpocząć nową grę.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Pole gry</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>Rekord!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Gotowe.</translation>
    </message>
</context>
<context>
    <name>TValueDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
