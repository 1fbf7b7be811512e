<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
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
        <translation>[Правила]<byte value="xd"/>
Клацання по тарілці — один бал.<byte value="xd"/>
Клацання по столу додає ще одну виделку.<byte value="xd"/>
Клацання по виделці — кінець гри.<byte value="xd"/>
Вказівник миші поза ігровим полем — кінець гри.<byte value="xd"/>
<byte value="xd"/>
[Поради]<byte value="xd"/>
Щоб почати гру, натисніть Пробіл або Enter.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash<byte value="xd"/>
Версія %1<byte value="xd"/>
Copyright (c) 2026 розробники Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Не вдалося завантажити зображення програми.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Стан...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Очистити...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Кількість &amp;виделок...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Кількість &amp;тарілок...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Швидкість...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>&amp;Клацання під час відпускання</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>Відновлювати &amp;положення</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Відтворювати &amp;звуки</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Типові &amp;налаштування...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>По&amp;ради...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про гру...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Кількість виделок</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Введіть кількість виделок (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Кількість тарілок</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Введіть кількість тарілок (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Введіть швидкість гри (%1-%2 мс):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Рекорд: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Рекорд буде скинуто.<byte value="xd"/>
<byte value="xd"/>
Продовжити?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Буде відновлено типові налаштування.<byte value="xd"/>
<byte value="xd"/>
Рекорд буде скинуто.<byte value="xd"/>
<byte value="xd"/>
Продовжити?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типові налаштування</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Буде відкрито файл довідки HTML.<byte value="xd"/>
<byte value="xd"/>
Продовжити?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Не вдалося відкрити файл довідки: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Поради</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Не вдалося зберегти параметри й рекорд у файл
%1

Перевірте, чи можна записувати до його теки і чи не заповнено диск.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Мова...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Натисніть Пробіл або Enter чи клацніть по столу, щоб підготувати гру.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Готово. Наведіть вказівник на стіл і клацніть, щоб почати гру.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Триває гра. Клацайте по тарілках, але не по виделках, і тримайте вказівник на столі.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Рекорд! Рахунок: %1. Рекорд: %2. Натисніть Пробіл або Enter, щоб почати нову гру.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Гру закінчено. Рахунок: %1. Рекорд: %2. Натисніть Пробіл або Enter, щоб почати нову гру.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Ігрове поле</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>Рекорд!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Кінець гри!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Рахунок: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Готово.</translation>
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
        <translation>Скасувати</translation>
    </message>
</context>
</TS>
