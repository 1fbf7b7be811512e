<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <translation>【ルール】
皿をクリックすると1点。
テーブルの何もない所をクリックすると、フォークが1本増えます。
フォークをクリックするとゲームオーバー。
マウスポインターがゲーム画面の外に出るとゲームオーバー。

【ヒント】
スペースキーか Enter キーでゲームを始めます。</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
バージョン %1
Copyright (c) 2026 Platterdash 開発チーム</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>プログラムの画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>成績(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>ハイスコアを消去(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>フォークの数(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>皿の数(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>スピード(&amp;S)...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>ボタンを離したときに判定(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>ウィンドウの位置を記憶(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>効果音を鳴らす(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>初期設定に戻す(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>ヒント(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>フォークの数</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>フォークの数を入力してください（%1～%2）。</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>皿の数</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>皿の数を入力してください（%1～%2）。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>ゲームのスピードを入力してください（%1～%2 ミリ秒）。</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>ハイスコア：%1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>ハイスコアを消去します。

よろしいですか？</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ハイスコアの消去</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>オプションを初期設定に戻します。

ハイスコアも消去されます。

よろしいですか？</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>HTML ヘルプファイルを開きます。

よろしいですか？</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>ヘルプファイルを開けませんでした：%1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>オプションとハイスコアを次の場所に保存できませんでした：
%1

フォルダーに書き込みができるか、ディスクに空きがあるかを確認してください。</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>言語(&amp;L)...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1。スペースキーか Enter キーを押すか、テーブルをクリックすると、ゲームの準備ができます。</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>準備完了。ポインターをテーブルの上に置いて、クリックするとゲームが始まります。</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>ゲーム中です。フォークではなく皿をクリックし、ポインターをテーブルの外に出さないでください。</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>ハイスコア！スコアは%1点、ハイスコアは%2点です。スペースキーか Enter キーを押すと、新しいゲームを始められます。</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>ゲームオーバー。スコアは%1点、ハイスコアは%2点です。スペースキーか Enter キーを押すと、新しいゲームを始められます。</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>ゲーム画面</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>ハイスコア！！</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>準備完了</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
