<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>[Règles]
Un point pour chaque clic sur une assiette.
Un clic sur la table fait venir une fourchette de plus.
Un clic sur une fourchette termine la partie.
La partie se termine si le pointeur de la souris quitte l’écran de jeu.

[Conseils]
Pour commencer, appuyez sur Espace ou Entrée.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
Version %1
Copyright (c) 2026 les développeurs de Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Impossible de charger les images du programme.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Record...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Effacer le record...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Nombre de &amp;fourchettes...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Nombre d’&amp;assiettes...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Vitesse...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>Clic au &amp;relâchement</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>Mémoriser la &amp;position</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Activer les &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Valeurs par &amp;défaut...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Conseils...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Platterdash...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Nombre de fourchettes</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Entrez le nombre de fourchettes (%1-%2)&#xa0;:</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Nombre d’assiettes</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Entrez le nombre d’assiettes (%1-%2)&#xa0;:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Entrez la vitesse du jeu (%1-%2 ms)&#xa0;:</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Record&#xa0;: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Le record va être effacé.

Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer le record</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Toutes les options vont reprendre leur valeur par défaut.

Le record sera effacé.

Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>L’aide va s’ouvrir (fichier HTML).

Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Impossible d’ouvrir le fichier d’aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Platterdash</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Vos options et votre record n’ont pas pu être enregistrés dans
%1

Vérifiez que son dossier est accessible en écriture et que le disque n’est pas plein.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Appuyez sur Espace ou Entrée, ou cliquez sur la table, pour préparer une partie.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Prêt. Placez le pointeur sur la table et cliquez pour commencer la partie.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Partie en cours. Cliquez sur les assiettes, jamais sur les fourchettes, et gardez le pointeur sur la table.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Record&#xa0;! Score&#xa0;: %1. Record&#xa0;: %2. Appuyez sur Espace ou Entrée pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Partie terminée. Score&#xa0;: %1. Record&#xa0;: %2. Appuyez sur Espace ou Entrée pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Zone de jeu</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>Record&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Perdu&#xa0;!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
</TS>
