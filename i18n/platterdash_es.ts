<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>[Reglas]
Un punto por cada clic en un plato.
Un clic en la mesa hace aparecer otro tenedor.
Un clic en un tenedor termina la partida.
La partida termina si el puntero del ratón sale de la pantalla de juego.

[Consejos]
Para empezar, pulse Espacio o Intro.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
Versión %1
Copyright (c) 2026 los desarrolladores de Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>No se pudieron cargar las imágenes del programa.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Récord...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Borrar récord...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Número de &amp;tenedores...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Número de &amp;platos...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Velocidad...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>&amp;Clic al soltar</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>&amp;Recordar posición</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Reproducir &amp;sonido</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Valores pre&amp;determinados...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Consejos...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de Platterdash...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Número de tenedores</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Introduzca el número de tenedores (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Número de platos</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Introduzca el número de platos (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Introduzca la velocidad del juego (%1-%2 ms):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Récord: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Se borrará el récord.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar récord</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Todas las opciones volverán a sus valores predeterminados.

Se borrará el récord.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Se abrirá la ayuda (archivo HTML).

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>No se pudo abrir el archivo de ayuda: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Platterdash</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>No se pudieron guardar sus opciones ni su récord en
%1

Compruebe que se puede escribir en su carpeta y que el disco no está lleno.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Pulse Espacio o Intro, o haga clic en la mesa, para preparar una partida.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Listo. Ponga el puntero sobre la mesa y haga clic para empezar la partida.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Partida en curso. Haga clic en los platos, nunca en los tenedores, y mantenga el puntero sobre la mesa.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>¡Récord! Puntos: %1. Récord: %2. Pulse Espacio o Intro para jugar otra partida.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Fin del juego. Puntos: %1. Récord: %2. Pulse Espacio o Intro para jugar otra partida.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Área de juego</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>¡Récord!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin del juego!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
</context>
<context>
    <name>TValueDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
