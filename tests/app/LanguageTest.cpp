// The game in the player's language: which language a desktop asks for, loading it, the window
// in every shipped language, Help > Language... switching at once and kept in Settings.ini, and
// numbers that stay plain ASCII digits whatever the locale.
#include "FormFixture.h"

#include "app/GameForm.h"
#include "app/HelpViewer.h"
#include "app/Languages.h"
#include "app/PlayField.h"
#include "game/MessageUnit.h"
#include "platform/LanguageFonts.h"
#include "settings/SettingsFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrl>

#include <map>
#include <set>

namespace {

// TranslationsTest: the translations without a window (which language a desktop asks for,
// loading a file, what a translation does to a path, the translators' lifetime).
// WindowLanguageTest: the window, its boxes and its settings in each language.
class WindowLanguageTest : public FormTest {};

QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The shipped codes and English ("").
QStringList EveryLanguage() {
    QStringList codes{QString()};
    for (const TLanguage& language : ShippedLanguages()) codes << language.Code;
    return codes;
}

// The accelerator letter of a menu text, lower case; empty when it has none.
QString Accelerator(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text.mid(i + 1, 1).toLower();
        ++i;
    }
    return QString();
}

// The items of a menu whose accelerator another item of the same menu has too.
QStringList SharedAccelerators(const QList<QAction*>& actions) {
    std::map<QString, QStringList> byKey;
    for (const QAction* action : actions)
        if (!action->isSeparator()) byKey[Accelerator(action->text())] << action->text();
    QStringList shared;
    for (const auto& [key, texts] : byKey)
        if (key.isEmpty() || texts.size() > 1) shared << texts;
    return shared;
}

// Answers the language dialog by choosing the row of `setting`.
TModalScript::TAnswer ChooseRow(const QString& setting) {
    return [setting](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("languageList"));
        if (list == nullptr) {
            ADD_FAILURE() << "expected the language dialog";
            PressEscape()(modal);
            return;
        }
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == setting) list->setCurrentRow(i);
        QTest::keyClick(list, Qt::Key_Return);
    };
}

QImage FieldPicture() { return GameScreen->Bitmap.Image().copy(); }

} // namespace

TEST(TranslationsTest, DesktopLanguageListsMatchTheShippedOnes) {
    const struct {
        QStringList Wanted;
        QString Match;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-CA", "en"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-TW"}, ""},
        {{"ja-JP"}, "ja"},
        {{"ar-EG"}, "ar"},
        {{"sv-SE", "uk-UA"}, "uk"},
        {{"en-US", "de-DE"}, ""},
        {{"C", "nl"}, "nl"},
        {{"sv"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Wanted.join(",").toStdString());
        EXPECT_EQ(MatchLanguage(c.Wanted), c.Match);
    }
    const QString desktop = MatchLanguage(QLocale::system().uiLanguages());
    EXPECT_EQ(LanguageForSetting("de"), "de");
    EXPECT_EQ(LanguageForSetting("en"), "");
    EXPECT_EQ(LanguageForSetting(""), desktop);
    EXPECT_EQ(LanguageForSetting("xx"), desktop);
}

// A language the game does not ship, or a file that is missing, empty or damaged: English
// everywhere, left to right, and no complaint.
TEST(TranslationsTest, MissingOrDamagedTranslationLeavesEnglish) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile real(BinaryDir() + "translations/platterdash_ar.qm");
    const QByteArray shipped = real.open(QIODevice::ReadOnly) ? real.readAll() : QByteArray();
    const struct {
        const char* Name;
        QString Code;
        std::optional<QByteArray> File;
    } cases[] = {
        {"not shipped", "sv", QByteArray("\x3c\xb8\x64\x18")},
        {"missing", "ar", std::nullopt},
        {"empty", "ar", QByteArray()},
        {"not a translation", "ar", QByteArray("<TS>no</TS>\n")},
        {"cut short", "ar", shipped.left(shipped.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = folder.path() + "/platterdash_" + c.Code + ".qm";
        QFile::remove(path);
        if (c.File) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.File);
        }
        SetTranslationsDir(folder.path());
        EXPECT_FALSE(UseLanguage(c.Code));
        EXPECT_EQ(LanguageInUse(), "");
        EXPECT_EQ(Tr("TGameForm", "&Game"), "&Game");
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    SetTranslationsDir(QString());
    UseLanguage(QString());
}

// In a right-to-left language a path in a box keeps its own order: the translation isolates it
// between U+2066 and U+2069. Without that the box moves the path's leading "/" to its right end,
// and folders named in the language change places with their neighbours.
TEST(TranslationsTest, PathsInRightToLeftBoxesAreIsolated) {
    const QString path = QStringLiteral("/home/player/.config/Platterdash/Settings.ini");
    const QString isolated = QChar(0x2066) + path + QChar(0x2069);
    int checked = 0;
    for (const TLanguage& language : ShippedLanguages()) {
        if (QLocale(language.Code).textDirection() != Qt::RightToLeft) continue;
        SCOPED_TRACE(language.Code.toStdString());
        TLanguageInForce inForce(language.Code);
        ASSERT_TRUE(inForce.Loaded);
        for (const char* source :
             {"Failed to open help file: %1",
              "Your options and high score could not be saved to\n%1\n\nCheck that its folder can "
              "be written to and that the disk is not full."}) {
            const QString text = Tr("TGameForm", source).arg(path);
            EXPECT_TRUE(text.contains(isolated)) << text.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no right-to-left language shipped";
}

// Every shipped language: the menus translated with their accelerators unique in each menu and
// the shortcut keys unchanged, the title untranslated, the direction of the language, and the
// play field as in English: a click lands where the pointer is.
TEST_F(WindowLanguageTest, WindowInEveryShippedLanguage) {
    for (const TLanguage& language : ShippedLanguages()) {
        SCOPED_TRACE(language.Code.toStdString());
        TLanguageInForce inForce(language.Code);
        EXPECT_TRUE(inForce.Loaded);
        OpenForm();
        EXPECT_EQ(GameForm->windowTitle(), "Platterdash");
        const QString game = GameForm->menuBar()->actions().value(0)->text();
        EXPECT_EQ(game, Tr("TGameForm", "&Game"));
        EXPECT_NE(game, "&Game") << "not translated";
        EXPECT_EQ(Action("aboutAction")->text(), Tr("TGameForm", "&About..."));
        EXPECT_EQ(SharedAccelerators(GameForm->menuBar()->actions()), QStringList());
        for (const char* menu : {"gameMenu", "optionsMenu", "helpMenu", "contextMenu"}) {
            SCOPED_TRACE(menu);
            EXPECT_EQ(SharedAccelerators(Menu(menu)->actions()), QStringList());
        }
        EXPECT_EQ(Action("newAction")->shortcut(), QKeySequence(Qt::Key_F2));
        EXPECT_EQ(Action("statusAction")->shortcut(), QKeySequence(Qt::Key_F4));
        EXPECT_EQ(Action("helpAction")->shortcut(), QKeySequence(Qt::Key_F1));
        const bool rtl = language.Code == "ar";
        EXPECT_EQ(GameForm->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(Menu("gameMenu")->layoutDirection(), GameForm->layoutDirection());

        StartGame(0, 8);
        const QPoint dish = DishPoint();
        Click(Qt::LeftButton, dish.x(), dish.y());
        EXPECT_EQ(GameSystem->Score, 1) << "the dish under the pointer";
        EXPECT_EQ(Field()->mapTo(GameForm, QPoint(0, 0)).x(), 0) << "the field is not mirrored";
        CloseForm();
    }
}

// A box and the value dialog in a few languages: translated, with the range in ASCII digits, and
// Qt's own buttons in the same language.
TEST_F(WindowLanguageTest, BoxAndValueDialogTranslated) {
    for (const QString code : {"de", "ja", "ar"}) {
        SCOPED_TRACE(code.toStdString());
        TLanguageInForce inForce(code);
        OpenForm();
        GameSystem->HighScore = 1234;
        QString okButton;
        TModalScript script({[&](QWidget* modal) {
                                 if (auto* box = qobject_cast<QMessageBox*>(modal))
                                     okButton = box->button(QMessageBox::Ok)->text();
                                 PressOk()(modal);
                             },
                             PressCancel()});
        Action("statusAction")->trigger();
        script.AnswerOpen();
        Action("speedAction")->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 2u);
        EXPECT_EQ(script.Shown[0].Title, Tr("TGameForm", "Status"));
        EXPECT_EQ(script.Shown[0].Text, Tr("TGameForm", "High-Score: %1").arg(1234));
        EXPECT_NE(script.Shown[0].Text, "High-Score: 1234");
        EXPECT_EQ(okButton, Tr("QPlatformTheme", "OK"));
        EXPECT_TRUE(script.Shown[1].IsDialog);
        EXPECT_EQ(script.Shown[1].Title, Tr("TGameForm", "Speed"));
        EXPECT_EQ(script.Shown[1].Text,
                  Tr("TGameForm", "Enter game speed. (%1-%2 ms)").arg(10).arg(1000));
        EXPECT_TRUE(script.Shown[1].Text.contains("10") && script.Shown[1].Text.contains("1000"));
        EXPECT_EQ(script.Shown[1].Value, "100");
        CloseForm();
    }
}

// The value dialog of each number option shows every text whole in every language, English
// with its designed form. Also run on a screen scaled to twice the size.
TEST_F(WindowLanguageTest, ValueDialogNothingClippedInEveryLanguage) {
    for (const QString& code : EveryLanguage()) {
        SCOPED_TRACE(code.toStdString());
        TLanguageInForce inForce(code);
        OpenForm();
        const auto check = [&](QWidget* modal) {
            EXPECT_EQ(ClippedParts(modal), std::vector<std::string>{});
            if (code.isEmpty()) {
                EXPECT_EQ(modal->size(), QSize(359, 97));
            }
            PressCancel()(modal);
        };
        TModalScript script({check, check, check});
        for (const char* option : {"forkCountAction", "dishCountAction", "speedAction"}) {
            Action(option)->trigger();
            script.AnswerOpen();
        }
        EXPECT_EQ(script.Shown.size(), 3u);
        CloseForm();
    }
}

// Help > Language...: the choice takes effect at once (menus, title, the banner on screen, the
// value dialog's buttons), a running game ends first, and the choice is written at exit beside
// the Values entry, which stays as it is; the next start finds it.
TEST_F(WindowLanguageTest, LanguageMenuSwitchesAtOnceAndIsKept) {
    TLanguageInForce english("");
    OpenForm();
    ASSERT_EQ(LanguageInUse(), "") << "the tests run in English";
    GameSystem->SetMode(gmReady);
    GameSystem->Step();
    const QImage readyInEnglish = FieldPicture();
    {
        TModalScript script({ChooseRow("de")});
        Action("languageAction")->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Title, "Language");
    }
    // No event loop has run since.
    EXPECT_EQ(LanguageInUse(), "de");
    EXPECT_EQ(Menu("gameMenu")->title(), Tr("TGameForm", "&Game"));
    EXPECT_NE(Menu("gameMenu")->title(), "&Game");
    EXPECT_EQ(Action("exitAction")->text(), Tr("TGameForm", "E&xit"));
    EXPECT_EQ(GameForm->windowTitle(), "Platterdash");
    GameSystem->Step();
    EXPECT_NE(FieldPicture(), readyInEnglish) << "the Ready banner redrawn in German";
    EXPECT_EQ(GameSystem->Mode, gmReady);

    // During a game: the game ends as by any command, then its result band is drawn again over
    // the game's last frame alone, with nothing left of the band it replaces.
    StartGame(3, 8);
    GameSystem->Step();
    GameSystem->Score = 4;
    {
        TModalScript script({ChooseRow("ja")});
        Action("languageAction")->trigger();
        script.AnswerOpen();
    }
    EXPECT_EQ(GameSystem->Mode, gmGameOver);
    EXPECT_EQ(GameSystem->HighScore, 4);
    EXPECT_EQ(LanguageInUse(), "ja");
    GameSystem->Step();
    const QImage inJapanese = FieldPicture();
    {
        TModalScript script({ChooseRow("de"), ChooseRow("ja")});
        Action("languageAction")->trigger();
        script.AnswerOpen();
        GameSystem->Step();
        EXPECT_NE(FieldPicture(), inJapanese);
        Action("languageAction")->trigger();
        script.AnswerOpen();
        GameSystem->Step();
    }
    EXPECT_EQ(FieldPicture(), inJapanese);
    GameScreen->Canvas->Painter().drawImage(0, 0, GameScreen->Backdrop);
    DrawResultBanner(GameScreen->Canvas, *GameScreen->ImageList, 4, true);
    EXPECT_EQ(FieldPicture(), inJapanese);
    {
        TModalScript script({PressCancel()});
        Action("speedAction")->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Title, Tr("TGameForm", "Speed"));
    }
    CloseForm();
    const QByteArray saved = ReadSettings().value_or("(no file)");
    EXPECT_TRUE(saved.startsWith("[Settings]\r\nValues=100,0,-1,4,3,8,-1,")) << saved.constData();
    EXPECT_TRUE(saved.endsWith(",\r\nLanguage=ja\r\n\r\n")) << saved.constData();
    EXPECT_EQ(TSettingsFile().Load().Language, "ja");

    // Cancelled: nothing changes. Then the desktop's language, kept as an empty value.
    OpenForm();
    {
        TModalScript script({PressEscape(), ChooseRow("")});
        Action("languageAction")->trigger();
        script.AnswerOpen();
        EXPECT_EQ(LanguageInUse(), "ja");
        Action("languageAction")->trigger();
        script.AnswerOpen();
        EXPECT_EQ(script.Shown.size(), 2u);
    }
    EXPECT_EQ(LanguageInUse(), MatchLanguage(QLocale::system().uiLanguages()));
    CloseForm();
    EXPECT_TRUE(ReadSettings().value_or("").endsWith(",\r\nLanguage=\r\n\r\n"));
    EXPECT_EQ(LanguageForSetting(TSettingsFile().Load().Language), LanguageInUse());
}

// Help > Language... gives the play field's Han characters the chosen language's face, whatever
// the desktop's locale: Chinese and Japanese write many of them differently.
TEST_F(WindowLanguageTest, LanguageMenuChoosesTheFieldsHanFace) {
    TLanguageInForce english("");
    OpenForm();
    for (const QString code : {"zh_CN", "ja"}) {
        SCOPED_TRACE(code.toStdString());
        // The language's first face (on Linux Debian's fonts-noto-cjk, which the test tools
        // install; under Wine no Windows face is there).
        const QString face = LanguageFontFamilies(QLocale(code)).value(0);
        if (!QFontDatabase::hasFamily(face)) GTEST_SKIP() << face.toStdString() << " not installed";
        TModalScript script({ChooseRow(code)});
        Action("languageAction")->trigger();
        script.AnswerOpen();
        ASSERT_EQ(LanguageInUse(), code);
        EXPECT_EQ(HanFaces(ReadyBannerText(), GameScreen->Canvas->QtFont()), face.toStdString());
    }
}

// A start that makes no choice writes no Language key and leaves one it finds as it was.
TEST_F(WindowLanguageTest, LanguageKeyLeftAloneWithoutAChoice) {
    WriteSettings("[Settings]\r\nLanguage=de\r\nValues=100,0,0,0,6,8,-1\r\n\r\n");
    OpenForm();
    CloseForm();
    EXPECT_TRUE(
        QRegularExpression("^\\[Settings\\]\r\nLanguage=de\r\nValues=100,0,0,0,6,8,-1,-?[0-9]+,"
                           "-?[0-9]+,\r\n\r\n$")
            .match(QString::fromLatin1(ReadSettings().value_or("")))
            .hasMatch());
}

// Under German and Egyptian Arabic locales the dialog shows and takes plain ASCII digits, and
// the settings file holds the same bytes as in English.
TEST_F(WindowLanguageTest, NumbersStayAsciiInEveryLocale) {
    const QLocale before;
    for (const char* locale : {"de_DE", "ar_EG"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        TLanguageInForce inForce(QString::fromLatin1(locale).left(2));
        WriteSettings("[Settings]\r\nValues=1234,0,0,5678,6,8,-1\r\n\r\n");
        OpenForm();
        TModalScript script({EnterValue("250"), EnterValue("12")});
        Action("speedAction")->trigger();
        script.AnswerOpen();
        Action("forkCountAction")->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 2u);
        EXPECT_EQ(script.Shown[0].Value, "1000") << "loaded as the top of the range";
        const QString prompt = script.Shown[0].Text;
        EXPECT_TRUE(prompt.contains("10") && prompt.contains("1000")) << prompt.toStdString();
        for (const QChar c : prompt)
            EXPECT_FALSE(c.isDigit() && c.unicode() > 127) << prompt.toStdString();
        EXPECT_EQ(GameForm->Speed(), 250);
        EXPECT_EQ(GameSystem->Options.ForkCount, 12);
        CloseForm();
        // The position is saved too, though not restored.
        const QByteArray saved = ReadSettings().value_or("");
        EXPECT_TRUE(QRegularExpression("^\\[Settings\\]\r\nValues=250,0,0,5678,12,8,-1,-?[0-9]+,"
                                       "-?[0-9]+,\r\n\r\n$")
                        .match(QString::fromLatin1(saved))
                        .hasMatch())
            << saved.constData();
    }
    QLocale::setDefault(before);
}

// Help opens the page in the language in use where there is one, else the English page.
TEST_F(WindowLanguageTest, HelpPageInTheLanguageInUse) {
    const QString folder = QCoreApplication::applicationDirPath() + "/Help/";
    const bool hadFolder = QDir(folder).exists();
    QDir().mkpath(folder);
    const QString german = folder + "index.de.html";
    const bool hadGerman = QFile::exists(german);
    if (!hadGerman) {
        QFile page(german);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    {
        TLanguageInForce inForce("de");
        EXPECT_EQ(HelpFileName(), german);
    }
    {
        TLanguageInForce inForce("fr");
        if (!QFile::exists(folder + "index.fr.html")) {
            EXPECT_EQ(HelpFileName(), folder + "index.html");
        }
    }
    EXPECT_EQ(HelpFileName(), folder + "index.html");

    // The game's own viewer, once open, follows a change of language: page and title.
    const QString english = folder + "index.html";
    const bool hadEnglish = QFile::exists(english);
    const std::optional<QByteArray> oldEnglish = [&]() -> std::optional<QByteArray> {
        QFile page(english);
        if (!page.open(QIODevice::ReadOnly)) return std::nullopt;
        return page.readAll();
    }();
    for (const auto& [path, title] : {std::pair(english, "Help"), std::pair(german, "Hilfe")}) {
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
        page.write("<html><head><title>" + QByteArray(title) + "</title></head></html>\n");
    }
    {
        THelpViewer viewer(HelpFileName, nullptr);
        viewer.ShowPage();
        const auto source = [&] { return viewer.findChild<QTextBrowser*>()->source(); };
        EXPECT_EQ(source(), QUrl::fromLocalFile(english));
        EXPECT_EQ(viewer.windowTitle(), "Help");
        {
            TLanguageInForce inForce("de");
            EXPECT_EQ(source(), QUrl::fromLocalFile(german));
            EXPECT_EQ(viewer.windowTitle(), "Hilfe");
        }
        EXPECT_EQ(source(), QUrl::fromLocalFile(english));
    }
    if (oldEnglish) {
        QFile page(english);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
        page.write(*oldEnglish);
    } else if (!hadEnglish) {
        QFile::remove(english);
    }
    if (!hadGerman) QFile::remove(german);
    if (!hadFolder) QDir().rmdir(folder);
}

// The translators belong to the application object and go with it; a later application object
// (as a second one in one process) gets translators of its own, not the freed ones.
TEST(TranslationsTest, TranslatorsGoWithTheApplicationObject) {
    SetTranslationsDir(BinaryDir() + "translations");
    ASSERT_TRUE(UseLanguage("de"));
    // What destroying the application object does to its children.
    for (QTranslator* translator :
         qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
        delete translator;
    EXPECT_TRUE(UseLanguage("fr"));
    EXPECT_EQ(QCoreApplication::translate("TGameForm", "&Game"), "&Jeu");
    UseLanguage("");
}
