<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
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
        <translation>[Regole]
Un punto per ogni clic su un piatto.
Un clic sulla tavola fa arrivare un&apos;altra forchetta.
Un clic su una forchetta fa finire la partita.
La partita finisce se il puntatore del mouse esce dall&apos;area di gioco.

[Suggerimenti]
Per iniziare, premi Spazio o Invio.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
Versione %1
Copyright (c) 2026 gli sviluppatori di Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Impossibile caricare le immagini del programma.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Record...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Azzera record...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Numero di &amp;forchette...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Numero di &amp;piatti...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Velocità...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>Clic al &amp;rilascio</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>&amp;Memorizza posizione</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Riproduci &amp;suoni</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Valori pre&amp;definiti...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Suggerimenti...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni su Platterdash...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Numero di forchette</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Inserisci il numero di forchette (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Numero di piatti</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Inserisci il numero di piatti (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Inserisci la velocità di gioco (%1-%2 ms):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Il record verrà azzerato.

Continuare?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera record</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Tutte le opzioni torneranno ai valori predefiniti.

Il record verrà azzerato.

Continuare?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Verrà aperta la guida (file HTML).

Continuare?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Impossibile aprire il file della guida: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su Platterdash</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Impossibile salvare le opzioni e il record in
%1

Controlla che la sua cartella sia scrivibile e che il disco non sia pieno.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Premi Spazio o Invio, oppure clicca sulla tavola, per preparare una partita.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Pronti? Porta il puntatore sulla tavola e clicca per iniziare la partita.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Partita in corso. Clicca sui piatti, mai sulle forchette, e tieni il puntatore sulla tavola.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Record! Punti: %1. Record: %2. Premi Spazio o Invio per una nuova partita.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Fine partita. Punti: %1. Record: %2. Premi Spazio o Invio per una nuova partita.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Area di gioco</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>Record!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fine partita!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Pronti?</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
</TS>
