<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>TGameForm</name>
    <message>
        <source>Platterdash</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TValueDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
