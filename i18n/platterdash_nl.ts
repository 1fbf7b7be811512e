<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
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
        <translation>[Regels]<byte value="xd"/>
Een klik op een bord levert een punt op.<byte value="xd"/>
Een klik op de tafel brengt er een vork bij.<byte value="xd"/>
Klik je op een vork, dan is het game over.<byte value="xd"/>
Verlaat de muisaanwijzer het speelveld, dan is het game over.<byte value="xd"/>
<byte value="xd"/>
[Tips]<byte value="xd"/>
Druk op de spatiebalk of Enter om het spel te starten.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash<byte value="xd"/>
Versie %1<byte value="xd"/>
Copyright (c) 2026 de ontwikkelaars van Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>De afbeeldingen van het programma konden niet worden geladen.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Status...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>Topscore &amp;wissen...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Aantal &amp;vorken...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Aantal &amp;borden...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Snelheid...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>Klikken bij &amp;loslaten</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>Positie &amp;onthouden</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Geluid afspelen</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Stan&amp;daardinstellingen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Tips...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over het spel...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Aantal vorken</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Geef het aantal vorken op (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Aantal borden</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Geef het aantal borden op (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Geef de spelsnelheid op (%1-%2 ms):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Topscore: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>De topscore wordt gewist.<byte value="xd"/>
<byte value="xd"/>
Weet je het zeker?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Topscore wissen</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>De standaardinstellingen worden hersteld.<byte value="xd"/>
<byte value="xd"/>
De topscore wordt gewist.<byte value="xd"/>
<byte value="xd"/>
Weet je het zeker?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaardinstellingen</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Het HTML-helpbestand wordt geopend.<byte value="xd"/>
<byte value="xd"/>
Doorgaan?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Kan het helpbestand niet openen: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over het spel</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Je opties en topscore konden niet worden opgeslagen in
%1

Controleer of er in de map geschreven kan worden en of de schijf niet vol is.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>T&amp;aal...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Druk op Spatie of Enter, of klik op de tafel, om een spel klaar te zetten.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Gereed. Zet de aanwijzer op de tafel en klik om het spel te starten.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Er loopt een spel. Klik op de borden, nooit op de vorken, en houd de aanwijzer op de tafel.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Topscore! Score: %1. Topscore: %2. Druk op Spatie of Enter voor een nieuw spel.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Het spel is afgelopen. Score: %1. Topscore: %2. Druk op Spatie of Enter voor een nieuw spel.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Speelveld</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>Topscore!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Game over!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Gereed.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
