<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>【规则】
点中盘子得 1 分。
点到餐桌空白处，会多出一把叉子。
点到叉子，游戏结束。
鼠标指针移出游戏画面，游戏结束。

【提示】
按空格键或 Enter 键开始游戏。</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
版本 %1
Copyright (c) 2026 Platterdash 开发者</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>无法加载程序的图片。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>成绩(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>清除最高分(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>叉子数量(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>盘子数量(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>速度(&amp;S)...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>松开鼠标时判定点击(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>记住窗口位置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>播放音效(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>恢复默认设置(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>提示(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>叉子数量</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>请输入叉子数量（%1～%2）。</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>盘子数量</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>请输入盘子数量（%1～%2）。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>请输入游戏速度（%1～%2 毫秒）。</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>最高分：%1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>将清除最高分。

确定吗？</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除最高分</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>将恢复默认设置。

最高分也会被清除。

确定吗？</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>将打开 HTML 帮助文件。

确定吗？</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>无法打开帮助文件：%1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>无法将选项和最高分保存到
%1

请检查该文件夹是否可写入，以及磁盘是否已满。</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>语言(&amp;L)...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1。按空格键或 Enter 键，或者点击餐桌，让游戏准备就绪。</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>准备就绪。把鼠标指针放到餐桌上，点击即可开始游戏。</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>游戏进行中。点击盘子，别碰叉子，鼠标指针不要离开餐桌。</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>最高分！本局得分 %1，最高分 %2。按空格键或 Enter 键开始新游戏。</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>游戏结束。本局得分 %1，最高分 %2。按空格键或 Enter 键开始新游戏。</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>游戏画面</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>最高分！！</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>准备就绪</translation>
    </message>
</context>
<context>
    <name>TValueDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
