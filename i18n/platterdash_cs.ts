<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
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
        <translation>[Pravidla]<byte value="xd"/>
Za kliknutí na talíř je jeden bod.<byte value="xd"/>
Kliknutí na stůl přidá další vidličku.<byte value="xd"/>
Kliknutí na vidličku ukončí hru.<byte value="xd"/>
Hra skončí, když ukazatel myši opustí herní plochu.<byte value="xd"/>
<byte value="xd"/>
[Tipy]<byte value="xd"/>
Hru spustíte mezerníkem nebo klávesou Enter.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash<byte value="xd"/>
Verze %1<byte value="xd"/>
Copyright (c) 2026 vývojáři hry Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Obrázky programu se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Stav...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Vymazat rekord...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Počet &amp;vidliček...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Počet &amp;talířů...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Rychlost...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>Kliknutí při &amp;uvolnění</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>Pamatovat si &amp;pozici okna</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Přehrávat &amp;zvuky</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Výchozí &amp;nastavení...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Tipy...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O hře...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Počet vidliček</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Zadejte počet vidliček (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Počet talířů</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Zadejte počet talířů (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Zadejte rychlost hry (%1-%2 ms):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Rekord bude vymazán.<byte value="xd"/>
<byte value="xd"/>
Opravdu pokračovat?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat rekord</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Obnoví se výchozí nastavení.<byte value="xd"/>
<byte value="xd"/>
Rekord bude vymazán.<byte value="xd"/>
<byte value="xd"/>
Opravdu pokračovat?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí nastavení</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Otevře se soubor nápovědy HTML.<byte value="xd"/>
<byte value="xd"/>
Pokračovat?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Soubor nápovědy se nepodařilo otevřít: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Nastavení a rekord se nepodařilo uložit do souboru
%1

Zkontrolujte, zda lze do jeho složky zapisovat a zda není disk plný.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Jazyk...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Hru připravíte stisknutím mezerníku nebo klávesy Enter, nebo kliknutím na stůl.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Připraveno. Umístěte ukazatel na stůl a kliknutím hru spusťte.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Hra běží. Klikejte na talíře, nikdy na vidličky, a držte ukazatel na stole.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Rekord! Skóre: %1. Rekord: %2. Novou hru připravíte stisknutím mezerníku nebo klávesy Enter.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Konec hry. Skóre: %1. Rekord: %2. Novou hru připravíte stisknutím mezerníku nebo klávesy Enter.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Herní plocha</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Jazyk systému</translation>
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
        <translation>Konec hry!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Připraveno.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
</TS>
