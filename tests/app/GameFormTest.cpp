// The main window: its frame, mouse and key input, what ends a running game, and teardown.
#include "FormFixture.h"
#include "SimulatedPacing.h"
#include "TestSystem.h"

#include "app/GameForm.h"
#include "app/PlayField.h"
#include "game/MarkUnit.h"
#include "platform/Application.h"
#include "sound/WavePlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <QWindow>

namespace {

class GameFormTest : public FormTest {};

int Marks() { return TGameWorld::CountOf(ukMark); }

const TMarkUnit* LastMark() {
    for (int32_t i = GameSystem->Units.Count() - 1; i >= 0; --i)
        if (GameSystem->Units.Items(i)->Kind == ukMark)
            return static_cast<const TMarkUnit*>(GameSystem->Units.Items(i));
    return nullptr;
}

// Closes whatever popup menu is open, as Esc would.
void ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

} // namespace

TEST_F(GameFormTest, TitledFixedWindowAroundThePlayField) {
    OpenForm();
    EXPECT_EQ(GameForm->windowTitle(), "Platterdash");
    EXPECT_EQ(Application->Title(), "Platterdash");

    EXPECT_EQ(Field()->size(), QSize(384, 320));
    EXPECT_EQ(GameForm->centralWidget(), Field());
    // The play field is the whole client area below the menu bar.
    EXPECT_EQ(GameForm->size(), QSize(384, GameForm->menuBar()->height() + 320));
    EXPECT_EQ(Field()->mapTo(GameForm, QPoint(0, 0)), QPoint(0, GameForm->menuBar()->height()));

    EXPECT_FALSE(GameForm->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(GameForm->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The size hints a window manager honours: the smallest and largest size are the same.
    EXPECT_EQ(GameForm->minimumSize(), GameForm->maximumSize());
    EXPECT_EQ(GameForm->windowHandle()->minimumSize(), GameForm->windowHandle()->maximumSize());
    const QSize size = GameForm->size();
    GameForm->resize(800, 600);
    EXPECT_EQ(GameForm->size(), size);
}

// For assistive technology the play field is a canvas named "Play field" that holds the focus,
// and its description states the screen. (That a change reaches the accessibility bus as an
// event is tested against the real bus, in e2e/accessibility.sh.)
TEST_F(GameFormTest, PlayFieldTellsAssistiveTechnologyTheScreen) {
    OpenForm();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Field());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::Canvas);
    EXPECT_EQ(field->text(QAccessible::Name), "Play field");
    EXPECT_TRUE(field->state().focused);
    EXPECT_TRUE(Field()->hasFocus());

    const QString title =
        "Platterdash. Press Space or Enter, or click the table, to get a game ready.";
    const QString ready = "Ready. Put the pointer on the table and click to start the game.";
    const QString game = "A game is running. Click the dishes, never the forks, and keep the "
                         "pointer on the table.";
    const QString best =
        "High score! Score: 14. High score: 14. Press Space or Enter for a new game.";
    const struct {
        const char* Name;
        std::function<void()> Enter;
        QString Description;
    } screens[] = {
        {"the title again", [] { GameSystem->SetMode(gmTitle); }, title},
        {"Ready", [] { GameSystem->SetMode(gmReady); }, ready},
        {"a game", [this] { StartGame(); }, game},
        {"a result below the high score",
         [] {
             GameSystem->HighScore = 12;
             GameSystem->Score = 3;
             GameSystem->SetMode(gmGameOver);
         },
         "Game over. Score: 3. High score: 12. Press Space or Enter for a new game."},
        {"a new high score",
         [this] {
             StartGame();
             GameSystem->Score = 14;
             GameForm->AbortGame();
         },
         best},
        {"the high score tied, which the banner cheers too",
         [this] {
             StartGame();
             GameSystem->Score = 14;
             GameForm->AbortGame();
         },
         best},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.Name);
        screen.Enter();
        EXPECT_EQ(field->text(QAccessible::Description), screen.Description);
    }

    // In another language the texts are set again, in that language.
    struct TUpperCase : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            return QLatin1String(context) == "TGameForm" ? QString::fromUtf8(source).toUpper()
                                                         : QString();
        }
    } upperCase;
    QCoreApplication::installTranslator(&upperCase);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text(QAccessible::Name) == "PLAY FIELD"; }));
    EXPECT_EQ(field->text(QAccessible::Description), best.toUpper());
    QCoreApplication::removeTranslator(&upperCase);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text(QAccessible::Name) == "Play field"; }));
    EXPECT_EQ(field->text(QAccessible::Description), best);
}

// Only the left button counts: on press with Sense Mouse Up off, on release (where the button
// comes up) with it on.
TEST_F(GameFormTest, PressOrReleaseClicksAtItsOwnPosition) {
    OpenForm();
    StartGame(0, 1);
    const QPoint dish = DishPoint(), bare = BareTablePoint();

    // Off: the press on the dish scores; the release on bare table is no miss.
    Press(Qt::LeftButton, dish.x(), dish.y());
    EXPECT_EQ(GameSystem->Score, 1);
    Release(Qt::LeftButton, bare.x(), bare.y());
    EXPECT_EQ(GameSystem->Score, 1);
    EXPECT_EQ(Marks(), 0);

    GameForm->SetSenseMouseUp(true);
    StartGame(0, 1);
    const QPoint dish2 = DishPoint(), bare2 = BareTablePoint();
    // On: the press on the dish does nothing; the release on bare table misses there.
    Press(Qt::LeftButton, dish2.x(), dish2.y());
    EXPECT_EQ(GameSystem->Score, 0);
    EXPECT_EQ(Marks(), 0);
    Release(Qt::LeftButton, bare2.x(), bare2.y());
    EXPECT_EQ(GameSystem->Score, 0);
    ASSERT_EQ(Marks(), 1);
    EXPECT_EQ(QPoint(LastMark()->X, LastMark()->Y), bare2);
    // And the other way round: pressed on bare table, released on the dish, scores.
    Press(Qt::LeftButton, bare2.x(), bare2.y());
    Release(Qt::LeftButton, dish2.x(), dish2.y());
    EXPECT_EQ(GameSystem->Score, 1);
    EXPECT_EQ(Marks(), 1);
}

TEST_F(GameFormTest, DoubleClickCountsTwice) {
    OpenForm();
    for (bool senseMouseUp : {false, true}) {
        SCOPED_TRACE(senseMouseUp ? "on release" : "on press");
        GameForm->SetSenseMouseUp(senseMouseUp);
        StartGame(0, 1);
        const QPoint bare = BareTablePoint();
        DoubleClick(bare.x(), bare.y());
        EXPECT_EQ(Marks(), 2);
    }
}

TEST_F(GameFormTest, RightAndMiddleButtonsNeverReachTheGame) {
    OpenForm();
    for (bool senseMouseUp : {false, true}) {
        SCOPED_TRACE(senseMouseUp ? "on release" : "on press");
        GameForm->SetSenseMouseUp(senseMouseUp);
        GameSystem->SetMode(gmTitle);
        Click(Qt::MiddleButton, 100, 100);
        EXPECT_EQ(GameSystem->Mode, gmTitle);
        Click(Qt::RightButton, 100, 100);
        ClosePopups();
        EXPECT_EQ(GameSystem->Mode, gmTitle);

        StartGame(0, 1);
        const QPoint bare = BareTablePoint();
        Click(Qt::MiddleButton, bare.x(), bare.y());
        Click(Qt::RightButton, bare.x(), bare.y());
        EXPECT_EQ(GameSystem->Mode, gmPlaying);
        EXPECT_EQ(Marks(), 0);
    }
}

// No context menu while a game runs: a right click neither shows one nor ends the game. Once
// the game is over the same right click shows it.
TEST_F(GameFormTest, ContextMenuOnlyOutsideAGame) {
    OpenForm();
    EXPECT_EQ(GameForm->contextMenuPolicy(), Qt::DefaultContextMenu);
    StartGame();
    EXPECT_EQ(GameForm->contextMenuPolicy(), Qt::PreventContextMenu);
    const QPoint bare = BareTablePoint();
    Click(Qt::RightButton, bare.x(), bare.y());
    QTest::qWait(10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(GameSystem->Mode, gmPlaying);

    GameForm->AbortGame();
    EXPECT_EQ(GameForm->contextMenuPolicy(), Qt::DefaultContextMenu);
    Click(Qt::RightButton, bare.x(), bare.y());
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("contextMenu"));
    ClosePopups();

    // Entering any other mode puts the menu back.
    for (TGameMode mode : {gmTitle, gmReady, gmGameOver}) {
        StartGame();
        GameSystem->SetMode(mode);
        EXPECT_EQ(GameForm->contextMenuPolicy(), Qt::DefaultContextMenu) << int(mode);
    }
}

TEST_F(GameFormTest, KeysReachTheGame) {
    OpenForm();
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        TGameMode From;
        TGameMode To;
    };
    const TCase cases[] = {
        {Qt::Key_Space, Qt::NoModifier, gmTitle, gmReady},
        {Qt::Key_Return, Qt::NoModifier, gmTitle, gmReady},
        {Qt::Key_Enter, Qt::KeypadModifier, gmGameOver, gmReady},
        {Qt::Key_Space, Qt::NoModifier, gmGameOver, gmReady},
        {Qt::Key_A, Qt::NoModifier, gmTitle, gmTitle},
        {Qt::Key_Escape, Qt::NoModifier, gmGameOver, gmGameOver},
        {Qt::Key_Space, Qt::NoModifier, gmReady, gmReady},
        {Qt::Key_Return, Qt::NoModifier, gmPlaying, gmPlaying},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "key " << std::hex << c.Key << " in mode " << int(c.From));
        c.From == gmPlaying ? StartGame() : GameSystem->SetMode(c.From);
        Key(c.Key, c.Modifiers);
        EXPECT_EQ(GameSystem->Mode, c.To);
    }
}

// F2, F4 and F1 are the short-cuts of New, Status and Help; like every command they end a
// running game first.
TEST_F(GameFormTest, FunctionKeysRunTheirCommands) {
    OpenForm();
    GameSystem->HighScore = 3;
    StartGame();
    GameSystem->Score = 7;
    Key(Qt::Key_F2);
    EXPECT_EQ(GameSystem->Mode, gmReady);
    EXPECT_EQ(GameSystem->HighScore, 7);

    StartGame();
    GameSystem->Score = 9;
    {
        TModalScript script({PressOk()});
        Key(Qt::Key_F4);
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Text, "High-Score: 9");
    }
    EXPECT_EQ(GameSystem->Mode, gmGameOver);
    {
        TModalScript script({PressCancel()});
        Key(Qt::Key_F1);
        script.AnswerOpen();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Title, "Help");
    }
}

// Anything that takes the user away from the play field ends a running game with its result.
TEST_F(GameFormTest, LeavingThePlayFieldEndsTheGame) {
    OpenForm();
    QWidget other;
    other.setWindowTitle("another window");
    struct TCase {
        const char* Name;
        std::function<void()> Leave;
    };
    const TCase cases[] = {
        {"another window activated",
         [&] {
             other.show();
             other.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
        {"a menu of the menu bar opens",
         [&] { Menu("gameMenu")->popup(GameForm->mapToGlobal(QPoint(0, 0))); }},
        {"an item of an open menu is hovered",
         [&] {
             // The menu opened before the game began; browsing it ends the game.
             GameSystem->SetMode(gmTitle);
             Menu("helpMenu")->popup(GameForm->mapToGlobal(QPoint(0, 0)));
             EXPECT_TRUE(QTest::qWaitForWindowExposed(Menu("helpMenu")));
             StartGame();
             GameSystem->Score = 7;
             ASSERT_EQ(GameSystem->Mode, gmPlaying);
             Menu("helpMenu")->setActiveAction(Action("tipsAction"));
         }},
        {"Alt gives the menu bar the keyboard",
         [&] {
             Key(Qt::Key_Alt);
             EXPECT_TRUE(GameForm->menuBar()->hasFocus());
         }},
        {"the context menu is about to show",
         [&] { Menu("contextMenu")->popup(GameForm->mapToGlobal(QPoint(50, 50))); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameSystem->HighScore = 3;
        StartGame();
        GameSystem->Score = 7;
        Sound->Played.clear();
        c.Leave();
        EXPECT_EQ(GameSystem->Mode, gmGameOver);
        EXPECT_EQ(GameSystem->HighScore, 7);
        EXPECT_EQ(Sound->Played, std::vector<TSoundCue>{scGameOver});

        ClosePopups();
        other.hide();
        GameForm->activateWindow();
        Field()->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(GameForm));
    }
}

// Closing the window during a game ends the game without a result: the closing mode comes
// before hiding the window takes its activation, which would record the score as game over.
TEST_F(GameFormTest, ClosingDuringAGameKeepsTheHighScore) {
    OpenForm();
    GameSystem->HighScore = 3;
    StartGame();
    GameSystem->Score = 7;
    Sound->Played.clear();
    EXPECT_TRUE(GameForm->close());
    EXPECT_EQ(GameSystem->Mode, gmClosing);
    EXPECT_EQ(GameSystem->HighScore, 3);
    EXPECT_TRUE(Sound->Played.empty());
}

// The audio device is wanted from the start of a game until its game-over cue has played.
TEST_F(GameFormTest, AudioDeviceOnlyAroundAGame) {
    OpenForm();
    EXPECT_FALSE(Sound->DeviceWanted);
    GameSystem->SetMode(gmReady);
    EXPECT_FALSE(Sound->DeviceWanted);
    StartGame();
    EXPECT_TRUE(Sound->DeviceWanted);
    GameForm->AbortGame();
    EXPECT_FALSE(Sound->DeviceWanted);
    EXPECT_EQ(Sound->Played.back(), scGameOver);
    EXPECT_EQ(Sound->PlayedBeforeClose, Sound->Played.size()) << "closed before the last cue";
}

// With Play Sound off a game, its cues and its end load nothing of the sound module or SDL and
// open no device; switched on, the device opens as the next game starts. The real sound runs in
// a process of its own (a death test's, started afresh), where nothing has loaded the module
// before; each check that fails says which on standard error.
TEST_F(GameFormTest, SoundOffLoadsNothingAndSwitchedOnOpensAtTheNextGame) {
    if (const auto why = Unsupported(sfLoadedSoundModule)) GTEST_SKIP() << *why;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child makes a folder of its own (it runs this test afresh) and ends without running
    // destructors: it removes its folder itself, whichever way it ends.
    QTemporaryDir waves;
    auto check = [&waves](bool holds, const char* what) {
        if (holds) return;
        std::fprintf(stderr, "%s\n", what);
        std::fflush(stderr);
        waves.remove();
        std::_Exit(1);
    };
    auto mapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        const QByteArray text = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
        return text.contains("libplatterdash_audio") || text.contains("libSDL2");
    };
    auto wavesIn = [](const QString& folder) {
        for (const char* name : SoundFileNames) {
            QFile file(folder + QLatin1String(name));
            if (file.open(QIODevice::WriteOnly)) file.write(MakeWave(1000, 4410));
        }
        return folder;
    };
    EXPECT_EXIT(
        {
            check(!mapped(), "the module was loaded before the window opened");
            OpenForm(std::make_unique<TGameSound>(wavesIn(waves.path() + "/")));
            Action("playSoundAction")->trigger();
            check(!GameSound->Enabled, "Play Sound did not switch off");
            StartGame(0, 8);
            const QPoint dish = DishPoint();
            Click(Qt::LeftButton, dish.x(), dish.y());
            const QPoint bare = BareTablePoint();
            Click(Qt::LeftButton, bare.x(), bare.y());
            GameForm->AbortGame();
            QTest::qWait(300);
            check(GameSystem->Score == 1, "the game did not score");
            check(!mapped(), "sound off: a game loaded the sound module");
            check(!WavePlayer::IsOpen(), "sound off: a game opened the device");

            Action("playSoundAction")->trigger();
            check(GameSound->Enabled, "Play Sound did not switch on");
            QTest::qWait(300);
            check(!mapped(), "switching the sound on loaded the module before a game");
            StartGame(0, 8);
            check(QTest::qWaitFor([] { return WavePlayer::IsOpen(); }, 5000),
                  "sound on: the next game did not open the device");
            CloseForm();
            RemoveSettings();
            waves.remove();
            // _Exit: the child ends here with its application object still up, so a leak
            // check at exit would count the font cache as lost
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Teardown: the closing mode is entered while the pacing still runs; a pacing call that comes
// during the wait still finds every object; the pacing has stopped before the sound goes, and
// the sound goes before the screen and the game system; every access point ends null.
TEST_F(GameFormTest, TeardownOrder) {
    struct TRecord {
        int CallsAfterClosing = 0;
        bool CallsFoundEverything = true;
        int CallsWhenSoundFreed = -1;
        bool ScreenAndSystemOutliveSound = false;
    } record;
    // A probe in place of the sound, freed by the window like the real one.
    struct TProbeSound : TRecordingSound {
        TRecord* Record = nullptr;
        int* Calls = nullptr;
        ~TProbeSound() override {
            Record->CallsWhenSoundFreed = *Calls;
            Record->ScreenAndSystemOutliveSound = GameScreen != nullptr && GameSystem != nullptr;
        }
    };
    int calls = 0;
    auto sound = std::make_unique<TProbeSound>();
    sound->Record = &record;
    sound->Calls = &calls;
    GameForm = new TGameForm(std::move(sound));
    // Every pacing call reads the clock first.
    GameForm->SetClock([&] {
        ++calls;
        if (GameSystem != nullptr && GameSystem->Mode == gmClosing) {
            ++record.CallsAfterClosing;
            record.CallsFoundEverything =
                record.CallsFoundEverything && GameScreen != nullptr && GameSound != nullptr;
        }
        return Now;
    });
    GameForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(GameForm));
    // The pacing on a clock this test moves: the pass below queues a call that the teardown
    // must serve, and it stands unserved in the queue when the window closes.
    TSimulatedPacing& pacing =
        SimulatePacing([](auto clock) { GameForm->SetPacingClock(std::move(clock)); },
                       TPacingClock::TClock::time_point(std::chrono::hours(1)));
    EXPECT_TRUE(pacing.RunUntil(pacing.Now()));
    StartGame();
    GameSystem->Score = 50;
    GameSystem->HighScore = 3;
    pacing.RunPass();

    CloseForm();
    EXPECT_EQ(record.CallsAfterClosing, 1);
    EXPECT_TRUE(record.CallsFoundEverything);
    EXPECT_EQ(record.CallsWhenSoundFreed, calls) << "a pacing call after the sound was freed";
    EXPECT_TRUE(record.ScreenAndSystemOutliveSound);
    EXPECT_EQ(GameSound, nullptr);
    EXPECT_EQ(GameScreen, nullptr);
    EXPECT_EQ(GameSystem, nullptr);
    // The running game ended without a result: the saved high score is the old one.
    const std::optional<QByteArray> saved = ReadSettings();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->startsWith("[Settings]\r\nValues=100,0,-1,3,")) << saved->constData();
}

// The pacing rests on a still screen, once its banner has been drawn, and a key, a click, a
// menu command, a change of speed or a new mode wakes it at once; during a game it never rests.
TEST_F(GameFormTest, PacingRestsOnStillScreensAndWakesForAnyChange) {
    OpenForm();
    int calls = 0;
    // The clock moves one step per call, so every call is due and steps.
    GameForm->SetClock([&] {
        ++calls;
        return Now += 100;
    });
    // Calls made over a while, once the pacing has settled: for a still screen, which must
    // make none (a busy machine only ever delays calls, so a late one cannot hide in the wait).
    auto callsOver = [&](int ms) {
        QTest::qWait(30);
        const int before = calls;
        QTest::qWait(ms);
        return calls - before;
    };
    // Whether calls go on coming, one a step: a game's pacing never rests. Waited for, not
    // counted over a fixed while, since on a busy machine a call may come a step or two late.
    auto callsGoOn = [&] {
        const int before = calls;
        return QTest::qWaitFor([&] { return calls >= before + 3; }, 10000);
    };
    auto bannerDrawn = [] {
        return !GameSystem->Units.Count() || !GameSystem->Units.Items(0)->Alive;
    };

    EXPECT_EQ(callsOver(150), 0) << "title shown: resting";
    // A game goes on only while the pointer is on the field.
    QCursor::setPos(Field()->mapToGlobal(QPoint(100, 100)));
    struct TCase {
        const char* Name;
        std::function<void()> Wake;
        TGameMode Mode; // the mode it leaves the game in
    };
    const TCase cases[] = {
        {"a key that changes the mode", [this] { Key(Qt::Key_Space); }, gmReady},
        {"a click on the play field", [this] { Click(Qt::LeftButton, 5, 5); }, gmPlaying},
        {"a menu command", [] { Action("newAction")->trigger(); }, gmReady},
        {"a change of speed", [] { GameForm->SetSpeed(50); }, gmReady},
        {"a key that changes nothing", [this] { Key(Qt::Key_A); }, gmReady},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int before = calls;
        c.Wake();
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > before; }, 1000))
            << "no call after waking";
        EXPECT_EQ(GameSystem->Mode, c.Mode);
        if (c.Mode == gmPlaying) {
            EXPECT_TRUE(callsGoOn()) << "a game rested: " << calls << " calls in all";
            EXPECT_EQ(GameSystem->Mode, gmPlaying);
            GameSystem->SetMode(gmReady);
        }
        EXPECT_TRUE(QTest::qWaitFor(bannerDrawn, 1000));
        EXPECT_EQ(callsOver(150), 0) << "resting again";
    }
    // While the clock that counts into this test's `calls` is still good.
    CloseForm();
}
