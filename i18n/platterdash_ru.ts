<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
Щелчок по тарелке — одно очко.<byte value="xd"/>
Щелчок по столу добавляет ещё одну вилку.<byte value="xd"/>
Щелчок по вилке — конец игры.<byte value="xd"/>
Указатель мыши вне игрового поля — конец игры.<byte value="xd"/>
<byte value="xd"/>
[Подсказки]<byte value="xd"/>
Чтобы начать игру, нажмите Пробел или Enter.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash<byte value="xd"/>
Версия %1<byte value="xd"/>
Copyright (c) 2026 разработчики Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>Не удалось загрузить изображения программы.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>&amp;Состояние...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Очистить...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>Количество &amp;вилок...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>Количество &amp;тарелок...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Скорость...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>Щелчок при &amp;отпускании</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>Восстанавливать &amp;положение</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Воспроизводить &amp;звуки</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>Настройки по &amp;умолчанию...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Подсказки...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Об игре...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>Количество вилок</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>Введите количество вилок (%1-%2):</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>Количество тарелок</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>Введите количество тарелок (%1-%2):</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>Введите скорость игры (%1-%2 мс):</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>Рекорд: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Рекорд будет сброшен.<byte value="xd"/>
<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Будут восстановлены настройки по умолчанию.<byte value="xd"/>
<byte value="xd"/>
Рекорд будет сброшен.<byte value="xd"/>
<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>Будет открыт файл справки HTML.<byte value="xd"/>
<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>Не удалось открыть файл справки: %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>Не удалось сохранить параметры и рекорд в файл
%1

Проверьте, разрешена ли запись в его папку и не заполнен ли диск.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Язык...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. Нажмите Пробел или Enter либо щёлкните по столу, чтобы подготовить игру.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>Готово. Наведите указатель на стол и щёлкните, чтобы начать игру.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>Идёт игра. Щёлкайте по тарелкам, но не по вилкам, и не уводите указатель со стола.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Рекорд! Счёт: %1. Рекорд: %2. Нажмите Пробел или Enter, чтобы начать новую игру.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>Игра окончена. Счёт: %1. Рекорд: %2. Нажмите Пробел или Enter, чтобы начать новую игру.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Игровое поле</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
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
        <translation>Конец игры!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Счёт: %1</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
</TS>
