<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>[القواعد]
نقطة لكل نقرة على طبق.
النقر على الطاولة يُدخل شوكة أخرى.
النقر على شوكة ينهي اللعبة.
خروج مؤشر الفأرة من شاشة اللعبة ينهي اللعبة.

[نصائح]
لبدء اللعبة اضغط مفتاح المسافة أو مفتاح Enter.</translation>
    </message>
    <message>
        <source>Platterdash<byte value="xd"/>
Version %1<byte value="xd"/>
Copyright (c) 2026 the Platterdash developers.</source>
        <translation>Platterdash
الإصدار %1
حقوق النشر (c) 2026 مطوّرو Platterdash.</translation>
    </message>
    <message>
        <source>The program&apos;s pictures could not be loaded.</source>
        <translation>تعذّر تحميل صور البرنامج.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;لعبة</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>لعبة &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>ال&amp;حالة...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;مسح أعلى نتيجة...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Fork Count...</source>
        <translation>عدد ال&amp;شوكات...</translation>
    </message>
    <message>
        <source>&amp;Dish Count...</source>
        <translation>عدد الأ&amp;طباق...</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>ال&amp;سرعة...</translation>
    </message>
    <message>
        <source>Sense &amp;Mouse Up</source>
        <translation>احتساب النقرة عند &amp;تحرير الزر</translation>
    </message>
    <message>
        <source>&amp;Restore Position</source>
        <translation>تذكّر &amp;موضع النافذة</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>تشغيل ال&amp;صوت</translation>
    </message>
    <message>
        <source>&amp;Default...</source>
        <translation>ال&amp;قيم الافتراضية...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;نصائح...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;عن اللعبة...</translation>
    </message>
    <message>
        <source>Fork Count</source>
        <translation>عدد الشوكات</translation>
    </message>
    <message>
        <source>Enter fork count. (%1-%2)</source>
        <translation>أدخل عدد الشوكات (من %1 إلى %2).</translation>
    </message>
    <message>
        <source>Dish Count</source>
        <translation>عدد الأطباق</translation>
    </message>
    <message>
        <source>Enter dish count. (%1-%2)</source>
        <translation>أدخل عدد الأطباق (من %1 إلى %2).</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Enter game speed. (%1-%2 ms)</source>
        <translation>أدخل سرعة اللعبة (من %1 إلى %2 ميلي ثانية).</translation>
    </message>
    <message>
        <source>High-Score: %1</source>
        <translation>أعلى نتيجة: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Clearing high-score.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>ستُمسح أعلى نتيجة.

هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح أعلى نتيجة</translation>
    </message>
    <message>
        <source>Applying default settings.<byte value="xd"/>
<byte value="xd"/>
High-score will be cleared.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>ستُعاد الإعدادات إلى قيمها الافتراضية.

وستُمسح أعلى نتيجة أيضًا.

هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>القيم الافتراضية</translation>
    </message>
    <message>
        <source>Opening HTML help file.<byte value="xd"/>
<byte value="xd"/>
Sure?</source>
        <translation>سيُفتح ملف المساعدة بصيغة HTML.

هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Failed to open help file: %1</source>
        <translation>تعذّر فتح ملف المساعدة: ⁦%1⁩</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>نصائح</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن اللعبة</translation>
    </message>
    <message>
        <source>Your options and high score could not be saved to
%1

Check that its folder can be written to and that the disk is not full.</source>
        <translation>تعذّر حفظ الخيارات وأعلى نتيجة في
⁦%1⁩

تأكد من أن المجلد قابل للكتابة وأن القرص غير ممتلئ.</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>ال&amp;لغة...</translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click the table, to get a game ready.</source>
        <translation>%1. اضغط مفتاح المسافة أو Enter، أو انقر على الطاولة، لتجهيز اللعبة.</translation>
    </message>
    <message>
        <source>Ready. Put the pointer on the table and click to start the game.</source>
        <translation>استعد. ضع المؤشر على الطاولة وانقر لتبدأ اللعبة.</translation>
    </message>
    <message>
        <source>A game is running. Click the dishes, never the forks, and keep the pointer on the table.</source>
        <translation>اللعبة جارية. انقر على الأطباق لا على الشوكات، وأبقِ المؤشر على الطاولة.</translation>
    </message>
    <message>
        <source>High score! Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>أعلى نتيجة! النتيجة: %1. أعلى نتيجة: %2. اضغط مفتاح المسافة أو Enter لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>Game over. Score: %1. High score: %2. Press Space or Enter for a new game.</source>
        <translation>انتهت اللعبة. النتيجة: %1. أعلى نتيجة: %2. اضغط مفتاح المسافة أو Enter لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>شاشة اللعبة</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
</context>
<context>
    <name>TMessageUnit</name>
    <message>
        <source>High-score!!</source>
        <translation>أعلى نتيجة!!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>انتهت اللعبة!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>النتيجة: %1</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>استعد!</translation>
    </message>
</context>
<context>
    <name>TValueDialog</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
</context>
</TS>
