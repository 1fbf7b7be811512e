// The menu commands, driven through their menu items with every box and dialog answered.
#include "FormFixture.h"
#include "TestSystem.h"

#include "app/GameForm.h"
#include "app/HelpViewer.h"
#include "app/PlayField.h"
#include "app/ValueDialog.h"
#include "platform/Documents.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// An empty subclass gives these tests a suite name of their own and takes everything else from
// FormTest. Each test calls OpenForm before it touches GameForm, GameSystem or the actions.
class MenuCommandTest : public FormTest {};

// Flattens one level of a menu into strings that can be compared whole, so a missing, added or
// reordered item fails. The ampersands stay in, which pins the underlined letters. A submenu
// contributes just its own caption: "&Options" is one entry here, and its items need a call of
// their own.
std::vector<QString> Captions(const QMenu* menu) {
    std::vector<QString> captions;
    for (const QAction* action : menu->actions()) {
        QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (!action->shortcut().isEmpty())
            caption += QStringLiteral("\t") + action->shortcut().toString();
        captions.push_back(caption);
    }
    return captions;
}

// The help page in the test program's folder for as long as it lives; whatever was there
// before comes back afterwards.
class THelpPage {
public:
    // The order matters: the old page is read and the folder looked for before anything is
    // created, because mkpath and the truncating open destroy what those two checks look at.
    THelpPage() {
        QFile old(HelpFileName());
        // FOld stays unset when there was no readable page. An empty page still sets it, to an
        // empty array, so the destructor brings an empty file back instead of leaving none.
        if (old.open(QIODevice::ReadOnly)) FOld = old.readAll();
        FHadFolder = QFileInfo(Folder()).isDir();
        QDir().mkpath(Folder());
        QFile page(HelpFileName());
        // EXPECT rather than ASSERT, since gtest's fatal assertions return from the function in a
        // way that a constructor does not allow.
        EXPECT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // HelpAsksThenOpensThePage expects this title, "Test Help", as the caption of the viewer's
        // window.
        page.write("<html><head><title>Test Help</title></head><body>Help</body></html>\n");
    }
    // The test's page goes first, then either the old content is written back or, if the
    // constructor made the folder, the folder goes too. rmdir takes only an empty folder, so a
    // folder holding anything else stays.
    ~THelpPage() {
        QFile::remove(HelpFileName());
        if (FOld) {
            QFile page(HelpFileName());
            if (page.open(QIODevice::WriteOnly)) page.write(*FOld);
        } else if (!FHadFolder) {
            QDir().rmdir(Folder());
        }
    }

private:
    static QString Folder() { return QFileInfo(HelpFileName()).path(); }

    std::optional<QByteArray> FOld;
    bool FHadFolder = false;
};

// Moves an existing help page aside for as long as it lives.
class TNoHelpPage {
public:
    // QFile::rename does not overwrite, so a leftover ".aside" file makes it fail. FMoved then
    // stays false, and the check below reports that the page is still in place.
    TNoHelpPage() {
        if (QFileInfo::exists(HelpFileName()))
            FMoved = QFile::rename(HelpFileName(), HelpFileName() + ".aside");
        EXPECT_FALSE(QFileInfo::exists(HelpFileName()));
    }
    // The rename back fails if anything still stands under the page's name, so a test that puts
    // something there has to remove it before this object goes out of scope.
    ~TNoHelpPage() {
        if (FMoved) QFile::rename(HelpFileName() + ".aside", HelpFileName());
    }

private:
    bool FMoved = false;
};

} // namespace

TEST_F(MenuCommandTest, MenuTreesCaptionsAndShortcuts) {
    OpenForm();
    std::vector<QString> bar;
    for (const QAction* action : GameForm->menuBar()->actions()) bar.push_back(action->text());
    EXPECT_EQ(bar, (std::vector<QString>{"&Game", "&Help"}));
    EXPECT_EQ(Captions(Menu("gameMenu")),
              (std::vector<QString>{"&New\tF2", "-", "&Status...\tF4", "&Clear...", "-", "&Options",
                                    "-", "E&xit"}));
    EXPECT_EQ(
        Captions(Menu("optionsMenu")),
        (std::vector<QString>{"&Fork Count...", "&Dish Count...", "&Speed...", "Sense &Mouse Up",
                              "-", "&Restore Position", "&Play Sound", "-", "&Default..."}));
    EXPECT_EQ(Captions(Menu("helpMenu")),
              (std::vector<QString>{"&Help\tF1", "&Tips...", "&Language...", "-", "&About..."}));
    // The context items have no shortcut although the same commands in the Game menu have F2 and
    // F4. In Qt a key sequence held by two active actions is ambiguous and triggers neither.
    EXPECT_EQ(Captions(Menu("contextMenu")), (std::vector<QString>{"&New", "-", "&Status..."}));
}

// Every command but Exit (which ends the test's window) from the keyboard alone: Alt and the
// menu's underlined letter, then the underlined letters down to the item. Where two items of a
// menu share a letter, the letter moves between them and Enter takes the one chosen.
TEST_F(MenuCommandTest, EveryCommandByItsUnderlinedLetters) {
    OpenForm();
    const struct {
        const char* Item;
        std::vector<Qt::Key> Keys; // after Alt and the first
    } cases[] = {
        {"newAction", {Qt::Key_G, Qt::Key_N}},
        {"statusAction", {Qt::Key_G, Qt::Key_S}},
        {"clearAction", {Qt::Key_G, Qt::Key_C}},
        {"forkCountAction", {Qt::Key_G, Qt::Key_O, Qt::Key_F}},
        {"dishCountAction", {Qt::Key_G, Qt::Key_O, Qt::Key_D, Qt::Key_Return}},
        {"speedAction", {Qt::Key_G, Qt::Key_O, Qt::Key_S}},
        {"senseMouseUpAction", {Qt::Key_G, Qt::Key_O, Qt::Key_M}},
        {"restorePositionAction", {Qt::Key_G, Qt::Key_O, Qt::Key_R}},
        {"playSoundAction", {Qt::Key_G, Qt::Key_O, Qt::Key_P}},
        {"defaultsAction", {Qt::Key_G, Qt::Key_O, Qt::Key_D, Qt::Key_D, Qt::Key_Return}},
        {"helpAction", {Qt::Key_H, Qt::Key_H}},
        {"tipsAction", {Qt::Key_H, Qt::Key_T}},
        {"aboutAction", {Qt::Key_H, Qt::Key_A}},
    };
    std::vector<QString> triggered;
    for (QAction* action : GameForm->findChildren<QAction*>())
        QObject::connect(action, &QAction::triggered, GameForm,
                         [&triggered, action] { triggered.push_back(action->objectName()); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        triggered.clear();
        // Whatever box or dialog opens is cancelled.
        TModalScript script({PressEscape()});
        Key(c.Keys[0], Qt::AltModifier);
        for (size_t i = 1; i < c.Keys.size(); ++i) {
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr) << "no menu open before key " << i;
            QTest::keyClick(menu, c.Keys[i]);
        }
        script.AnswerOpen();
        EXPECT_EQ(triggered, std::vector<QString>{c.Item});
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stayed open";
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

// Every box: its text as shown, its caption, icon and buttons.
TEST_F(MenuCommandTest, MessageBoxTexts) {
    OpenForm();
    GameSystem->HighScore = 1234;
    const QMessageBox::StandardButtons ok = QMessageBox::Ok,
                                       okCancel = QMessageBox::Ok | QMessageBox::Cancel;
    struct TCase {
        QAction* Item;
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
    };
    const TCase cases[] = {
        {Action("statusAction"), "Status", "High-Score: 1234", QMessageBox::Information, ok},
        {Action("contextStatusAction"), "Status", "High-Score: 1234", QMessageBox::Information, ok},
        {Action("clearAction"), "Clear", "Clearing high-score.\n\nSure?", QMessageBox::Question,
         okCancel},
        {Action("defaultsAction"), "Default",
         "Applying default settings.\n\nHigh-score will be cleared.\n\nSure?",
         QMessageBox::Question, okCancel},
        {Action("helpAction"), "Help", "Opening HTML help file.\n\nSure?", QMessageBox::Question,
         okCancel},
        {Action("tipsAction"), "Tips",
         "[Rules]\nOne point for clicking a dish.\nAnother fork comes up for clicking the table.\n"
         "Game over for clicking a fork.\nGame over when mouse pointer is out of the game "
         "screen.\n\n"
         "[Tips]\nTo start the game, press Space key or Enter key.",
         QMessageBox::Information, ok},
        // The version is the project's (CMake's PROJECT_VERSION).
        {Action("aboutAction"), "About",
         "Platterdash\nVersion " PLATTERDASH_PROJECT_VERSION
         "\nCopyright (c) 2026 the Platterdash developers.",
         QMessageBox::Information, ok},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item->text().toStdString());
        TModalScript script({PressEscape()});
        c.Item->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 1u);
        const TShownModal& box = script.Shown[0];
        EXPECT_FALSE(box.IsDialog);
        EXPECT_EQ(box.Title, c.Title);
        EXPECT_EQ(box.Text, c.Text);
        EXPECT_EQ(box.Icon, c.Icon);
        EXPECT_EQ(box.Buttons, c.Buttons);
    }
    EXPECT_EQ(GameSystem->HighScore, 1234) << "Esc declined Clear and Default";
    EXPECT_TRUE(TGameForm::AboutText().startsWith("Platterdash\r\n"));
}

// In Arabic every line of the About box stands at the right, the program's Latin name too: a
// line takes the box's direction whatever script it starts with.
TEST_F(MenuCommandTest, AboutLinesAlignRightInArabic) {
    TLanguageInForce arabic("ar");
    ASSERT_TRUE(arabic.Loaded);
    OpenForm();
    QImage text;
    TModalScript script({[&](QWidget* modal) {
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            text = label->grab().toImage();
        PressEscape()(modal);
    }});
    Action("aboutAction")->trigger();
    script.AnswerOpen();
    ASSERT_FALSE(text.isNull());
    // Ink: pixels much darker than the label's background. The three lines share the rows from
    // the first ink to the last in equal parts; the last ink column of each is its right edge.
    const int background = qGray(text.pixel(0, 0));
    const auto ink = [&](int x, int y) { return qGray(text.pixel(x, y)) < background - 96; };
    int first = -1, last = -1;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            if (ink(x, y)) {
                if (first < 0) first = y;
                last = y;
            }
    ASSERT_GE(first, 0) << "no text drawn";
    int rightEdge[3] = {-1, -1, -1};
    for (int y = first; y <= last; ++y) {
        const int line = std::min(2, (y - first) * 3 / (last - first + 1));
        for (int x = 0; x < text.width(); ++x)
            if (ink(x, y)) rightEdge[line] = std::max(rightEdge[line], x);
    }
    EXPECT_NEAR(rightEdge[0], rightEdge[2], 2) << "the name's line and the notice's";
    EXPECT_NEAR(rightEdge[1], rightEdge[2], 2) << "the version's line and the notice's";
}

// The three number options: the dialog shows the current value; the text is converted, and
// limited to the option's range, falling back to the current value when it is no number.
TEST_F(MenuCommandTest, NumberOptionsConvertAndClamp) {
    OpenForm();
    enum TOption { oForks, oDishes, oSpeed };
    struct TCase {
        TOption Option;
        int32_t Current;
        QString Entered;
        int32_t Stored;
    };
    const TCase cases[] = {
        {oForks, 6, "12", 12},
        {oForks, 6, "40", 32},
        {oForks, 6, "-5", 0},
        {oForks, 6, "32", 32},
        {oForks, 6, "$20", 32},
        {oForks, 6, "0x1F", 31},
        {oForks, 6, "abc", 6},
        {oForks, 6, "", 6},
        {oForks, 6, "12 ", 6},
        {oForks, 6, " 12", 12},
        {oForks, 6, "1e1", 6},
        {oDishes, 8, "0", 1},
        {oDishes, 8, "33", 32},
        {oDishes, 8, "+17", 17},
        {oSpeed, 100, "5", 10},
        {oSpeed, 100, "5000", 1000},
        {oSpeed, 100, "250", 250},
        {oSpeed, 100, "99999999999", 100},
        // Values loaded out of range are pulled in by OK, even when the text is no number.
        {oSpeed, 5, "fast", 10},
        {oSpeed, 0, "", 10},
        {oForks, 500, "many", 32},
        {oDishes, -3, "x", 1},
    };
    const struct {
        QAction* Item;
        QString Title;
        QString Prompt;
    } options[] = {
        {Action("forkCountAction"), "Fork Count", "Enter fork count. (0-32)"},
        {Action("dishCountAction"), "Dish Count", "Enter dish count. (1-32)"},
        {Action("speedAction"), "Speed", "Enter game speed. (10-1000 ms)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.Option << " from " << c.Current
                                        << " entering \"" << c.Entered.toStdString() << "\"");
        GameSystem->Options.ForkCount = c.Option == oForks ? c.Current : 6;
        GameSystem->Options.DishCount = c.Option == oDishes ? c.Current : 8;
        GameForm->SetSpeed(c.Option == oSpeed ? c.Current : 100);
        TModalScript script({EnterValue(c.Entered)});
        options[c.Option].Item->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_TRUE(script.Shown[0].IsDialog);
        EXPECT_EQ(script.Shown[0].Title, options[c.Option].Title);
        EXPECT_EQ(script.Shown[0].Text, options[c.Option].Prompt);
        EXPECT_EQ(script.Shown[0].Value, QString::number(c.Current));
        // The option asked for changes; the other two stay.
        EXPECT_EQ(GameSystem->Options.ForkCount, c.Option == oForks ? c.Stored : 6);
        EXPECT_EQ(GameSystem->Options.DishCount, c.Option == oDishes ? c.Stored : 8);
        EXPECT_EQ(GameForm->Speed(), c.Option == oSpeed ? c.Stored : 100);
    }
}

TEST_F(MenuCommandTest, CancelledNumberOptionChangesNothing) {
    OpenForm();
    GameSystem->Options.ForkCount = 40; // out of range, as a file may leave it
    GameSystem->Options.DishCount = 0;
    GameForm->SetSpeed(5);
    const auto editThenCancel = [](QWidget* modal) {
        DialogPart<QLineEdit>(modal, "valueEdit")->setText("20");
        PressCancel()(modal);
    };
    for (QAction* item :
         {Action("forkCountAction"), Action("dishCountAction"), Action("speedAction")}) {
        TModalScript script({editThenCancel, PressEscape()});
        item->trigger();
        script.AnswerOpen();
        item->trigger();
        script.AnswerOpen();
        EXPECT_EQ(script.Shown.size(), 2u);
    }
    EXPECT_EQ(GameSystem->Options.ForkCount, 40);
    EXPECT_EQ(GameSystem->Options.DishCount, 0);
    EXPECT_EQ(GameForm->Speed(), 5);
}

TEST_F(MenuCommandTest, ChecksFollowTheSwitches) {
    OpenForm();
    // No settings file: defaults, where only the position and sound switches are on.
    EXPECT_FALSE(Action("senseMouseUpAction")->isChecked());
    EXPECT_TRUE(Action("restorePositionAction")->isChecked());
    EXPECT_TRUE(Action("playSoundAction")->isChecked());
    // Only the three switches may be checkable. The loop goes over the separators too, which are
    // plain uncheckable actions.
    for (QAction* item : Menu("optionsMenu")->actions()) {
        if (item != Action("senseMouseUpAction") && item != Action("restorePositionAction") &&
            item != Action("playSoundAction")) {
            EXPECT_FALSE(item->isCheckable()) << item->text().toStdString();
        }
    }

    const struct {
        QAction* Item;
        std::function<bool()> Value;
    } switches[] = {
        {Action("senseMouseUpAction"), [] { return GameForm->SenseMouseUp(); }},
        {Action("restorePositionAction"), [] { return GameForm->RestorePosition(); }},
        {Action("playSoundAction"), [] { return GameSound->Enabled; }},
    };
    // Each switch is triggered twice, so both directions are tested and it ends as it began. The
    // sound is therefore on again when the part below turns it off.
    for (const auto& s : switches) {
        SCOPED_TRACE(s.Item->text().toStdString());
        const bool before = s.Value();
        s.Item->trigger();
        EXPECT_EQ(s.Value(), !before);
        EXPECT_EQ(s.Item->isChecked(), !before);
        s.Item->trigger();
        EXPECT_EQ(s.Value(), before);
        EXPECT_EQ(s.Item->isChecked(), before);
    }

    // Sound off silences the very next cue.
    Action("playSoundAction")->trigger();
    StartGame();
    // Cues recorded so far are dropped so that only the end of the game counts. With the sound on,
    // ending a game plays scGameOver, as NewDuringAGame checks.
    Sound->Played.clear();
    GameForm->AbortGame();
    EXPECT_TRUE(Sound->Played.empty());
}

TEST_F(MenuCommandTest, DefaultConfirmedOrDeclined) {
    OpenForm();
    const auto setOwnValues = [] {
        GameForm->SetSpeed(300);
        GameForm->SetSenseMouseUp(true);
        GameForm->SetRestorePosition(false);
        GameSystem->HighScore = 42;
        GameSystem->Options.ForkCount = 3;
        GameSystem->Options.DishCount = 4;
        GameSound->Enabled = false;
        GameForm->UpdateMenuChecks();
    };
    const auto expectOwnValues = [] {
        EXPECT_EQ(GameForm->Speed(), 300);
        EXPECT_TRUE(GameForm->SenseMouseUp());
        EXPECT_FALSE(GameForm->RestorePosition());
        EXPECT_EQ(GameSystem->HighScore, 42);
        EXPECT_EQ(GameSystem->Options.ForkCount, 3);
        EXPECT_EQ(GameSystem->Options.DishCount, 4);
        EXPECT_FALSE(GameSound->Enabled);
        EXPECT_TRUE(Action("senseMouseUpAction")->isChecked());
        EXPECT_FALSE(Action("restorePositionAction")->isChecked());
        EXPECT_FALSE(Action("playSoundAction")->isChecked());
    };
    GameForm->move(GameForm->pos() + QPoint(17, 9));
    const QPoint position = GameForm->pos();
    setOwnValues();
    for (const auto& decline : {PressCancel(), PressEscape()}) {
        TModalScript script({decline});
        Action("defaultsAction")->trigger();
        script.AnswerOpen();
        EXPECT_EQ(script.Shown.size(), 1u);
        expectOwnValues();
    }

    TModalScript script({PressOk()});
    Action("defaultsAction")->trigger();
    script.AnswerOpen();
    EXPECT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(GameForm->Speed(), 100);
    EXPECT_FALSE(GameForm->SenseMouseUp());
    EXPECT_TRUE(GameForm->RestorePosition());
    EXPECT_EQ(GameSystem->HighScore, 0);
    EXPECT_EQ(GameSystem->Options.ForkCount, 6);
    EXPECT_EQ(GameSystem->Options.DishCount, 8);
    EXPECT_TRUE(GameSound->Enabled);
    EXPECT_FALSE(Action("senseMouseUpAction")->isChecked());
    EXPECT_TRUE(Action("restorePositionAction")->isChecked());
    EXPECT_TRUE(Action("playSoundAction")->isChecked());
    EXPECT_EQ(GameForm->pos(), position);
}

TEST_F(MenuCommandTest, ClearConfirmedOrDeclined) {
    OpenForm();
    GameSystem->HighScore = 42;
    GameSystem->Options.ForkCount = 3;
    for (const auto& decline : {PressCancel(), PressEscape()}) {
        TModalScript script({decline});
        Action("clearAction")->trigger();
        script.AnswerOpen();
        EXPECT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(GameSystem->HighScore, 42);
    }
    TModalScript script({PressOk()});
    Action("clearAction")->trigger();
    script.AnswerOpen();
    EXPECT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(GameSystem->HighScore, 0);
    EXPECT_EQ(GameSystem->Options.ForkCount, 3) << "only the high score is cleared";
}

// On the result screen the play field tells a screen reader the high score: a clear or the
// defaults change what it says at once.
TEST_F(MenuCommandTest, ClearAndDefaultsRestateTheResultForScreenReaders) {
    OpenForm();
    for (const char* item : {"clearAction", "defaultsAction"}) {
        SCOPED_TRACE(item);
        GameSystem->HighScore = 42;
        StartGame();
        GameSystem->SetMode(gmGameOver);
        EXPECT_TRUE(Field()->accessibleDescription().contains("42"));
        TModalScript script({PressOk()});
        Action(item)->trigger();
        script.AnswerOpen();
        EXPECT_EQ(GameSystem->HighScore, 0);
        EXPECT_EQ(Field()->accessibleDescription(), TGameForm::FieldDescription());
        EXPECT_FALSE(Field()->accessibleDescription().contains("42"));
    }
}

// A launcher that fails only after a while has been showing the page (some wait until it is
// closed): that failure brings no viewer, unlike a launcher that finds no program at once.
TEST_F(MenuCommandTest, ALateLauncherFailureShowsNoViewer) {
    if (const auto why = Unsupported(sfLateOpenerFailure)) GTEST_SKIP() << *why;
    OpenForm();
    THelpPage page;
    for (const bool late : {true, false}) {
        SCOPED_TRACE(late ? "fails late" : "fails at once");
        // In the late case the period given to OpenDocument, 300 ms, is over before the opener
        // fails. In the other case 5000 ms leave ample time for an immediate failure to be
        // noticed.
        TDesktopOpener opener(3, late ? 1 : 0);
        // Declared before context and so destroyed after it, which keeps the variable alive for as
        // long as the callback's context object exists.
        bool failed = false;
        QObject context;
        OpenDocument(
            HelpFileName(), &context, [&] { failed = true; },
            std::chrono::milliseconds(late ? 300 : 5000));
        // The opener must really have run; otherwise the late case would pass simply because
        // nothing had happened yet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.Opened().isEmpty(); }, 5000));
        // qWaitFor returns as soon as the flag is set, or false after 2500 ms. The late case
        // therefore uses the full time to show that no failure is reported.
        EXPECT_EQ(QTest::qWaitFor([&] { return failed; }, 2500), !late);
    }
}

// Status during a game ends it first, so the box already counts it; from the context menu too.
TEST_F(MenuCommandTest, StatusCountsTheGameItEnded) {
    OpenForm();
    for (QAction* item : {Action("statusAction"), Action("contextStatusAction")}) {
        SCOPED_TRACE(item->text().toStdString());
        GameSystem->HighScore = 3;
        StartGame();
        GameSystem->Score = 12;
        TModalScript script({PressOk()});
        item->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Text, "High-Score: 12");
        EXPECT_EQ(GameSystem->Mode, gmGameOver);
    }
}

// New during a game: the game ends as game over (result recorded, cue played), then the ready
// screen follows at once.
TEST_F(MenuCommandTest, NewDuringAGame) {
    OpenForm();
    std::vector<TGameMode> modes;
    // The form's own handler is kept and called from the recording one, so the form still reacts
    // to each change of mode. It is put back at the end because the recorder refers to locals of
    // this test.
    const TNotifyEvent formHandler = GameSystem->OnModeChange;
    GameSystem->OnModeChange = [&](TObject* sender) {
        modes.push_back(GameSystem->Mode);
        formHandler(sender);
    };
    for (QAction* item : {Action("newAction"), Action("contextNewAction")}) {
        SCOPED_TRACE(item->text().toStdString());
        GameSystem->HighScore = 3;
        StartGame();
        GameSystem->Score = 8;
        // StartGame changes the mode and may leave entries behind; only what New itself causes
        // should remain in the lists.
        modes.clear();
        Sound->Played.clear();
        item->trigger();
        EXPECT_EQ(modes, (std::vector<TGameMode>{gmGameOver, gmReady}));
        // The 8 points beat the stored 3 and have to be recorded at game over, before the ready
        // screen sets the score to 0.
        EXPECT_EQ(GameSystem->HighScore, 8);
        EXPECT_EQ(GameSystem->Score, 0);
        EXPECT_EQ(Sound->Played, std::vector<TSoundCue>{scGameOver});
        EXPECT_EQ(GameForm->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
    // Outside a game New only goes to the ready screen.
    modes.clear();
    GameSystem->SetMode(gmTitle);
    // The change to the title screen went through the recorder as well, so it is dropped before
    // New is triggered.
    modes.clear();
    Action("newAction")->trigger();
    EXPECT_EQ(modes, std::vector<TGameMode>{gmReady});
    GameSystem->OnModeChange = formHandler;
}

// Confirmed, the page goes to the desktop's opener, xdg-open; where that finds no program for
// it, or there is no xdg-open, the game shows the page itself. A page that is missing or cannot
// be read is reported in a box.
TEST_F(MenuCommandTest, HelpAsksThenOpensThePage) {
    OpenForm();
    const QString path = HelpFileName();
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + "/Help/index.html");
    const auto viewer = [] { return GameForm->findChild<THelpViewer*>(); };
    const auto viewerShown = [&] { return viewer() != nullptr && viewer()->isVisible(); };
    {
        SCOPED_TRACE("declined");
        THelpPage page;
        TDesktopOpener opener(0);
        TModalScript script({PressCancel()});
        Action("helpAction")->trigger();
        script.AnswerOpen();
        EXPECT_EQ(script.Shown.size(), 1u);
        EXPECT_TRUE(opener.Opened().isEmpty());
    }
    {
        SCOPED_TRACE("a program takes the page");
        THelpPage page;
        TDesktopOpener opener(0);
        TModalScript script({PressOk()});
        Action("helpAction")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.Opened().isEmpty(); }, 5000));
        EXPECT_EQ(opener.Opened(), QStringList{path});
        EXPECT_FALSE(QTest::qWaitFor(viewerShown, 500)) << "the game showed the page too";
        EXPECT_EQ(script.Shown.size(), 1u) << "no box after the page opened";
    }
    for (const std::optional<int> handler : {std::optional<int>(3), std::optional<int>()}) {
        SCOPED_TRACE(handler ? "no program for the page" : "no xdg-open");
        THelpPage page;
        TDesktopOpener opener(handler);
        TModalScript script({PressOk()});
        Action("helpAction")->trigger();
        ASSERT_TRUE(QTest::qWaitFor(viewerShown, 5000));
        EXPECT_EQ(script.Shown.size(), 1u) << "no failure box";
        EXPECT_EQ(GameForm->findChildren<THelpViewer*>().size(), 1) << "one viewer, reused";
        EXPECT_EQ(viewer()->findChild<QTextBrowser*>()->source(), QUrl::fromLocalFile(path));
        EXPECT_EQ(viewer()->windowTitle(), "Test Help");
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer()));
        QTest::keyClick(viewer()->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(viewer()->isVisible()) << "Esc closes the viewer";
    }
    const struct {
        const char* Name;
        std::function<void()> Spoil; // what takes the page's place
        bool Unreadable = false;     // a page there that the player may not read
    } spoilt[] = {
        {"page missing", [] {}},
        {"a folder in its place", [] { QDir().mkpath(HelpFileName()); }},
        {"page unreadable",
         [] {
             QFile page(HelpFileName());
             ASSERT_TRUE(page.open(QIODevice::WriteOnly));
             page.write("<html></html>");
             page.close();
             page.setPermissions(QFileDevice::WriteOwner);
         },
         true},
    };
    std::optional<std::string> skipped;
    for (const auto& c : spoilt) {
        SCOPED_TRACE(c.Name);
        if (const auto why = Unsupported(sfUnreadableFile); c.Unreadable && why) {
            skipped = why;
            continue;
        }
        const THeldToFileModes modes;
        TNoHelpPage noPage;
        c.Spoil();
        if (c.Unreadable) {
            ASSERT_FALSE(QFile(path).open(QIODevice::ReadOnly)) << "the page reads";
        }
        TDesktopOpener opener(0);
        TModalScript script({PressOk(), PressOk()});
        Action("helpAction")->trigger();
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 2u);
        const TShownModal& failure = script.Shown[1];
        EXPECT_EQ(failure.Title, "Platterdash");
        EXPECT_EQ(failure.Text, "Failed to open help file: " + path);
        EXPECT_EQ(failure.Icon, QMessageBox::Warning);
        EXPECT_EQ(failure.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_TRUE(opener.Opened().isEmpty());
        EXPECT_FALSE(viewerShown());
        QFile::remove(path);
        QDir().rmdir(path);
    }
    if (skipped) GTEST_SKIP() << "a case left out: " << *skipped;
}

// Exit closes the main window, which ends the message loop, as in the program.
TEST_F(MenuCommandTest, ExitClosesTheWindowAndEndsTheLoop) {
    OpenForm();
    GameSystem->HighScore = 3;
    StartGame();
    GameSystem->Score = 5;
    // The zero timer fires only once exec is running, so Exit is tested against a live message
    // loop, as when a player chooses it.
    QTimer::singleShot(0, GameForm, [] { Action("exitAction")->trigger(); });
    // Should Exit leave the loop running, this ends it with a code of its own.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stop.start(5000);
    // 0 means that closing the window ended the loop; 99 would mean that the five-second stop
    // timer had to.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(GameForm->isVisible());
    EXPECT_EQ(GameSystem->HighScore, 5) << "the running game ended first";
}
