<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>[Regeln]
Ein Punkt für jeden Klick auf einen Teller.
Ein Klick auf den Tisch bringt eine Gabel mehr ins Spiel.
Ein Klick auf eine Gabel beendet das Spiel.
Das Spiel endet, wenn der Mauszeiger das Spielfeld verlässt.

[Tipps]
Drücken Sie zum Starten die Leertaste oder die Eingabetaste.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
Version %1
Copyright (c) 2026 die Entwickler von Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Die Grafiken des Programms konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Status...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>Rekord &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Anzahl &amp;Gabeln...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Anzahl &amp;Teller...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Spieltempo...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>Klick beim &amp;Loslassen</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>&amp;Fensterposition merken</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Töne &amp;abspielen</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Standard&amp;werte...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Tipps...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Platterdash...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Anzahl Gabeln</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Anzahl der Gabeln eingeben (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Anzahl Teller</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Anzahl der Teller eingeben (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Spieltempo eingeben (%1-%2 ms):</translation>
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
        <translation>Der Rekord wird gelöscht.

Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rekord löschen</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Alle Optionen werden auf ihre Standardwerte zurückgesetzt.

Der Rekord wird gelöscht.

Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Die Hilfe wird als HTML-Datei geöffnet.

Fortfahren?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Die Hilfedatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Platterdash</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Ihre Optionen und Ihr Rekord konnten nicht gespeichert werden:
%1

Prüfen Sie, ob in den Ordner dieser Datei geschrieben werden darf und ob auf dem Datenträger noch Platz ist.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Drücken Sie die Leertaste oder die Eingabetaste oder klicken Sie auf den Tisch, um ein Spiel vorzubereiten.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Bereit. Bringen Sie den Mauszeiger auf den Tisch und klicken Sie, um das Spiel zu starten.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Ein Spiel läuft. Klicken Sie die Teller an, nie die Gabeln, und bleiben Sie mit dem Mauszeiger auf dem Tisch.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Rekord! Punkte: %1. Rekord: %2. Drücken Sie die Leertaste oder die Eingabetaste für ein neues Spiel.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Spiel vorbei. Punkte: %1. Rekord: %2. Drücken Sie die Leertaste oder die Eingabetaste für ein neues Spiel.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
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
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
