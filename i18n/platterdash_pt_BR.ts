<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>[Regras]
Um ponto por clique em um prato.
Clicar na mesa faz surgir mais um garfo.
Clicar em um garfo termina o jogo.
O jogo termina se o ponteiro do mouse sair da área de jogo.

[Dicas]
Para começar, pressione Espaço ou Enter.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
Versão %1
Copyright (c) 2026 os desenvolvedores do Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Não foi possível carregar as imagens do programa.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Recorde...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Zerar recorde...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Número de &amp;garfos...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Número de &amp;pratos...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Velocidade...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>&amp;Clique ao soltar</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>&amp;Lembrar posição</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Tocar &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Valores pa&amp;drão...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Dicas...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre o Platterdash...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Número de garfos</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Digite o número de garfos (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Número de pratos</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Digite o número de pratos (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Digite a velocidade do jogo (%1-%2 ms):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Recorde: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>O recorde será zerado.

Deseja continuar?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zerar recorde</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Todas as opções voltarão aos valores padrão.

O recorde será zerado.

Deseja continuar?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Valores padrão</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>A ajuda será aberta (arquivo HTML).

Deseja continuar?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Não foi possível abrir o arquivo de ajuda: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Platterdash</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Não foi possível salvar suas opções e seu recorde em
%1

Verifique se é possível gravar na pasta do arquivo e se o disco não está cheio.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Pressione Espaço ou Enter, ou clique na mesa, para preparar um jogo.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Pronto. Coloque o ponteiro sobre a mesa e clique para começar o jogo.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Jogo em andamento. Clique nos pratos, nunca nos garfos, e mantenha o ponteiro sobre a mesa.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Recorde! Pontos: %1. Recorde: %2. Pressione Espaço ou Enter para um novo jogo.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Fim de jogo. Pontos: %1. Recorde: %2. Pressione Espaço ou Enter para um novo jogo.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Área de jogo</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>Recorde!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Pronto.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
