// Settings.ini: what a file applies when the window opens, and what the window writes back
// when it is destroyed.
#include "FormFixture.h"
#include "TestSystem.h"

#include "app/GameForm.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SettingsFileTest : public FormTest {};

struct TApplied {
    int32_t Speed = 100;
    bool SenseMouseUp = false;
    bool RestorePosition = true;
    int32_t HighScore = 0;
    int32_t ForkCount = 6;
    int32_t DishCount = 8;
    bool PlaySound = true;
};
const TApplied Defaults;

TApplied Applied() {
    return {GameForm->Speed(),     GameForm->SenseMouseUp(),      GameForm->RestorePosition(),
            GameSystem->HighScore, GameSystem->Options.ForkCount, GameSystem->Options.DishCount,
            GameSound->Enabled};
}

void ExpectApplied(const TApplied& expected) {
    const TApplied a = Applied();
    EXPECT_EQ(a.Speed, expected.Speed);
    EXPECT_EQ(a.SenseMouseUp, expected.SenseMouseUp);
    EXPECT_EQ(a.RestorePosition, expected.RestorePosition);
    EXPECT_EQ(a.HighScore, expected.HighScore);
    EXPECT_EQ(a.ForkCount, expected.ForkCount);
    EXPECT_EQ(a.DishCount, expected.DishCount);
    EXPECT_EQ(a.PlaySound, expected.PlaySound);
    // The check marks are set from what was applied.
    EXPECT_EQ(Action("senseMouseUpAction")->isChecked(), expected.SenseMouseUp);
    EXPECT_EQ(Action("restorePositionAction")->isChecked(), expected.RestorePosition);
    EXPECT_EQ(Action("playSoundAction")->isChecked(), expected.PlaySound);
}

// Writes `bytes` to the file at `path`, replacing it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray SettingsOnly(const QByteArray& values) {
    return "[Settings]\r\nValues=" + values + "\r\n\r\n";
}

} // namespace

// What the window does with the file: the settings applied, where the window opens (a saved
// position, or the system's), the counts held in bounds, and the file as saved, other sections
// kept, where "@" stands for the window's position when it was destroyed. How each item's text
// converts is the settings value's own table (SettingsValueTest).
TEST_F(SettingsFileTest, LoadAndSaveTable) {
    // Where the system puts a window that was never moved.
    OpenForm();
    const QPoint systemPosition = GameForm->pos();
    const QSize size = GameForm->size();
    CloseForm();
    RemoveSettings();
    ASSERT_NE(systemPosition, QPoint(120, 80));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(area.right(), 700 + size.width()) << "the screen holds the window at 700, 650";

    const TApplied loaded{250, true, false, 7, 3, 4, false};
    struct TCase {
        const char* Name;
        std::optional<QByteArray> File;
        TApplied Expected;
        QPoint Position; // where the window opened
        QByteArray Saved;
    };
    const QPoint sys = systemPosition;
    const TCase cases[] = {
        {"no file", std::nullopt, Defaults, sys, SettingsOnly("100,0,-1,0,6,8,-1,@,")},
        {"seven items with the position off", SettingsOnly("250,-1,0,7,3,4,0"), loaded, sys,
         SettingsOnly("250,-1,0,7,3,4,0,@,")},
        {"eight items with the position on: the left edge stays, the rest falls back",
         SettingsOnly("250,-1,-1,7,3,4,0,120"), Defaults, QPoint(120, sys.y()),
         SettingsOnly("100,0,-1,0,6,8,-1,@,")},
        {"ten items with the position on",
         SettingsOnly("250,-1,-1,7,3,4,0,120,80,"),
         {250, true, true, 7, 3, 4, false},
         QPoint(120, 80),
         SettingsOnly("250,-1,-1,7,3,4,0,@,")},
        {"counts of two billion are pulled down to 1000",
         SettingsOnly("100,0,0,0,2000000000,2000000000,-1"),
         {100, false, false, 0, 1000, 1000, true},
         sys,
         SettingsOnly("100,0,0,0,1000,1000,-1,@,")},
        // Its far edges then meet the screen's.
        {"a position partly off the screen is moved back onto it",
         SettingsOnly("100,0,-1,0,6,8,-1,700,650,"), Defaults,
         QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height()),
         SettingsOnly("100,0,-1,0,6,8,-1,@,")},
        {"a position far off every screen is dropped",
         SettingsOnly("100,0,-1,0,6,8,-1,100000,100000,"), Defaults, sys,
         SettingsOnly("100,0,-1,0,6,8,-1,@,")},
        {"no Values key", "[Settings]\r\nOther=1\r\n", Defaults, sys,
         "[Settings]\r\nOther=1\r\nValues=100,0,-1,0,6,8,-1,@,\r\n\r\n"},
        {"other sections and keys are kept in order, comments and blank lines are not",
         "; written by hand\r\nstray line\r\n[Other]\r\n  Name = Some Value  \r\n\r\n; "
         "note\r\n[Settings]\r\n"
         "Before=1\r\nValues = 250,-1,0,7,3,4,0\r\nno equals sign\r\nAfter=2\r\n[Last]\r\nx=y\r\n",
         loaded, sys,
         "[Other]\r\nName=Some "
         "Value\r\n\r\n[Settings]\r\nBefore=1\r\nValues=250,-1,0,7,3,4,0,@,\r\n"
         "no equals sign\r\nAfter=2\r\n\r\n[Last]\r\nx=y\r\n\r\n"},
        {"a missing section is added at the end", "[Other]\na=1\n", Defaults, sys,
         "[Other]\r\na=1\r\n\r\n[Settings]\r\nValues=100,0,-1,0,6,8,-1,@,\r\n\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RemoveSettings();
        if (c.File) WriteSettings(*c.File);
        OpenForm();
        ExpectApplied(c.Expected);
        // A lone left edge is applied once the window has been placed by the system.
        (void)QTest::qWaitFor([&] { return GameForm->pos() == c.Position; }, 2000);
        EXPECT_EQ(GameForm->pos(), c.Position);
        // The position is saved whether or not it is restored; move the window to see that.
        GameForm->move(GameForm->pos() + QPoint(3, 2));
        const QByteArray position =
            QByteArray::number(GameForm->x()) + "," + QByteArray::number(GameForm->y());
        CloseForm();
        QByteArray expected = c.Saved;
        expected.replace("@", position);
        EXPECT_EQ(ReadSettings().value_or("(no file)"), expected);
    }
}

// The saved file opens the next start exactly as the last one ended.
TEST_F(SettingsFileTest, SavedSettingsComeBack) {
    OpenForm();
    GameForm->SetSpeed(35);
    GameForm->SetSenseMouseUp(true);
    GameSystem->HighScore = 91;
    GameSystem->Options.ForkCount = 0;
    GameSystem->Options.DishCount = 32;
    GameSound->Enabled = false;
    GameForm->move(140, 60);
    CloseForm();

    OpenForm();
    ExpectApplied({35, true, true, 91, 0, 32, false});
    EXPECT_EQ(GameForm->pos(), QPoint(140, 60));
}

// Another copy of the game sharing the file saved while this one ran: its high score is kept
// or a clear made here stands as the merge rules say (SettingsValueTest), while the options and
// the position are this copy's.
TEST_F(SettingsFileTest, AHighScoreAnotherCopySavedIsKept) {
    struct TCase {
        const char* Name;
        int32_t Mine;
        QByteArray Other; // what the other copy saved while this one ran, empty for nothing
        int32_t Saved;
    };
    const TCase cases[] = {
        {"the other copy's higher score", 5, "250,0,0,9,3,4,0,", 9},
        {"a clear here, the other copy saved nothing new", 0, "", 0},
        {"a clear here meets a higher score the other copy saved", 0, "250,0,0,12,3,4,0,", 12},
        {"a new high score here over the other copy's", 20, "250,0,0,12,3,4,0,", 20},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteSettings(SettingsOnly("100,0,0,5,6,8,-1,"));
        OpenForm();
        GameForm->SetSpeed(35);
        GameSystem->HighScore = c.Mine;
        if (!c.Other.isEmpty()) WriteSettings(SettingsOnly(c.Other));
        CloseForm();
        EXPECT_EQ(ReadSettings().value_or("(no file)"),
                  SettingsOnly("35,0,0," + QByteArray::number(c.Saved) + ",6,8,-1,0,0,"));
        // The lock is gone with the save.
        EXPECT_FALSE(QFileInfo::exists(SettingsPath() + ".lock"));
    }
}

namespace {

// The one box that says the settings were not kept, naming the file.
void ExpectNotSavedBox(const TModalScript& script) {
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Icon, QMessageBox::Warning);
    // As the system writes paths: with backslashes on Windows.
    EXPECT_TRUE(script.Shown[0].Text.contains(QDir::toNativeSeparators(SettingsPath())))
        << script.Shown[0].Text.toStdString();
}

} // namespace

// A settings file that cannot be read: the defaults apply, the file is left as it was and the
// player is told at exit that nothing was saved.
TEST_F(SettingsFileTest, UnreadableFileIsLeftAlone) {
    // A folder in the file's place cannot be read as a file, not even by root.
    ASSERT_TRUE(QDir().mkdir(SettingsPath()));
    OpenForm();
    ExpectApplied(Defaults);
    GameSystem->HighScore = 5;
    {
        TModalScript script({PressOk()});
        CloseForm();
        ExpectNotSavedBox(script);
    }
    EXPECT_TRUE(QFileInfo(SettingsPath()).isDir());
    EXPECT_TRUE(QDir(SettingsPath()).isEmpty());
}

// A write-protected file: the window still closes, the old file stays as it was and the player
// is told. A write-protected folder: the old file stays too, and the settings go to the
// per-user file instead.
TEST_F(SettingsFileTest, WriteProtectedFileIsLeftAlone) {
    const QByteArray old = SettingsOnly("250,-1,0,7,3,4,0,120,80,");
    const QString folder = QFileInfo(SettingsPath()).path();
    const QFile::Permissions folderPermissions = QFile::permissions(folder);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    std::optional<std::string> skipped;
    for (bool protectFolder : {false, true}) {
        SCOPED_TRACE(protectFolder ? "folder protected" : "file protected");
        if (const auto why =
                Unsupported(protectFolder ? sfWriteProtectedFolder : sfWriteProtectedFile)) {
            skipped = why;
            continue;
        }
        const THeldToFileModes modes;
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        TConfigHome home(config.path().toLocal8Bit());
        WriteSettings(old);
        if (protectFolder)
            ASSERT_TRUE(QFile::setPermissions(folder, readOnly | QFile::ExeOwner | QFile::ExeGroup |
                                                          QFile::ExeOther));
        else
            ASSERT_TRUE(QFile::setPermissions(SettingsPath(), readOnly));
        OpenForm();
        ExpectApplied({250, true, false, 7, 3, 4, false});
        GameSystem->HighScore = 99;
        {
            TModalScript script(protectFolder ? std::vector<TModalScript::TAnswer>{}
                                              : std::vector{PressOk()});
            CloseForm();
            if (!protectFolder) ExpectNotSavedBox(script);
        }
        QFile::setPermissions(folder, folderPermissions);
        EXPECT_EQ(ReadSettings().value_or("(no file)"), old);
        EXPECT_EQ(QDir(folder).entryList({"Settings.ini*"}, QDir::AllEntries | QDir::Hidden).size(),
                  1)
            << "no temporary file left behind";
        QFile user(UserSettingsFileName());
        if (protectFolder) {
            ASSERT_TRUE(user.open(QIODevice::ReadOnly));
            EXPECT_TRUE(user.readAll().startsWith("[Settings]\r\nValues=250,-1,0,99,3,4,0,"));
        } else {
            EXPECT_FALSE(user.exists());
        }
        RemoveSettings();
    }
    if (skipped) GTEST_SKIP() << "a case left out: " << *skipped;
}

// The test program's folder can be written: the window keeps its settings there, neither reads
// nor writes the per-user file, even when one is there from another installation, and creates
// nothing in the per-user location. (A folder it cannot write is the installed case, played as
// an ordinary user by the real-window tests.)
TEST_F(SettingsFileTest, PortableCaseLeavesThePerUserFileAlone) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    TConfigHome home(config.path().toLocal8Bit());
    for (const bool userFileThere : {false, true}) {
        SCOPED_TRACE(userFileThere ? "a per-user file is there" : "no per-user file");
        const QByteArray userBytes = "[Settings]\r\nValues=250,-1,0,77,3,4,0,,,\r\n\r\n";
        if (userFileThere) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(UserSettingsFileName()).path()));
            WriteFile(UserSettingsFileName(), userBytes);
        }
        OpenForm();
        EXPECT_EQ(GameSystem->HighScore, 0) << "read from the per-user file";
        GameSystem->HighScore = 12;
        CloseForm();
        EXPECT_TRUE(ReadSettings().value_or("").contains("Values=100,0,-1,12,"));
        if (userFileThere) {
            QFile user(UserSettingsFileName());
            ASSERT_TRUE(user.open(QIODevice::ReadOnly));
            EXPECT_EQ(user.readAll(), userBytes);
            // Where the per-user folder is the system's own (Windows), nothing is left there.
            user.close();
            EXPECT_TRUE(user.remove());
        } else {
            EXPECT_FALSE(QFileInfo::exists(UserSettingsFileName()));
            EXPECT_TRUE(QDir(config.path())
                            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        }
        RemoveSettings();
    }
}

// The system asking whether the session may end saves at once and ends nothing: the game goes
// on. Nothing holds up the answer: a save that fails is told in a box that opens only once the
// answer is given. The end the system then orders shows no box at all.
TEST_F(SettingsFileTest, TheSessionEndingWaitsForNoOne) {
    OpenForm();
    StartGame();
    GameSystem->HighScore = 5;
    GameForm->SaveForSessionEnd();
    EXPECT_EQ(GameSystem->Mode, gmPlaying);
    const std::optional<QByteArray> saved = ReadSettings();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->startsWith("[Settings]\r\nValues=100,0,-1,5,")) << saved->toStdString();

    // A folder in the file's place: no save can succeed.
    RemoveSettings();
    ASSERT_TRUE(QDir().mkdir(SettingsPath()));
    {
        TModalScript script({PressOk()});
        GameForm->SaveForSessionEnd();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box held up the answer";
        EXPECT_EQ(GameSystem->Mode, gmPlaying);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !script.Shown.empty(); }, 5000));
        ExpectNotSavedBox(script);
    }
    {
        TModalScript none({});
        GameForm->EndSession(TGameForm::sfLogOnly);
        // A box the end had queued would open in this pass.
        QCoreApplication::processEvents();
        EXPECT_TRUE(none.Shown.empty());
        CloseForm();
    }
    EXPECT_TRUE(QDir(SettingsPath()).isEmpty());
}

// A restored position is kept while any pixel of the window, at its real size, lies on the
// screen, the window then moved back the least distance that puts all of it on the screen; once
// none does, it is dropped (the system places the window): one pixel either side of each edge.
TEST_F(SettingsFileTest, PositionJustOffOrJustOnEachScreenEdge) {
    OpenForm();
    const QPoint systemPosition = GameForm->pos();
    const QSize size = GameForm->size();
    CloseForm();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), screen);
    ASSERT_EQ(QGuiApplication::screens().size(), 1);

    struct TCase {
        const char* Name;
        QPoint Saved;
        std::optional<QPoint> Opened; // none: where the system puts it
    };
    const int w = size.width(), h = size.height();
    const TCase cases[] = {
        {"left: wholly off", {screen.left() - w, 100}, std::nullopt},
        {"left: one column on", {screen.left() - w + 1, 100}, QPoint(screen.left(), 100)},
        {"right: wholly off", {screen.right() + 1, 100}, std::nullopt},
        {"right: one column on", {screen.right(), 100}, QPoint(screen.right() + 1 - w, 100)},
        {"top: wholly off", {100, screen.top() - h}, std::nullopt},
        {"top: one row on", {100, screen.top() - h + 1}, QPoint(100, screen.top())},
        {"bottom: wholly off", {100, screen.bottom() + 1}, std::nullopt},
        {"bottom: one row on", {100, screen.bottom()}, QPoint(100, screen.bottom() + 1 - h)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Saved, systemPosition);
        WriteSettings(SettingsOnly("100,0,-1,0,6,8,-1," + QByteArray::number(c.Saved.x()) + "," +
                                   QByteArray::number(c.Saved.y()) + ","));
        OpenForm();
        const QPoint expected = c.Opened.value_or(systemPosition);
        (void)QTest::qWaitFor([&] { return GameForm->pos() == expected; }, 2000);
        EXPECT_EQ(GameForm->pos(), expected);
        CloseForm();
    }
}

// The position saved when the window closes. Where the window system tells where windows are,
// the frame's corner, as the tables above show through the real window. Where it does not
// (Wayland, whose placeholder corner is (-3, -30) or (0, 0)), never that placeholder: the
// position the file held, or the frame centred on the primary screen's available area.
TEST(SavedWindowPositionTest, PlaceholderIsNeverSaved) {
    const QRect frame(-3, -30, 390, 370);
    const QRect screen(0, 0, 1024, 768);
    const QRect belowPanel(0, 32, 1024, 736);
    struct TCase {
        const char* Name;
        bool PositionKnown;
        std::optional<QPoint> Loaded;
        QRect Area;
        QPoint Saved;
    };
    const TCase cases[] = {
        {"known: the frame's corner, whatever was loaded", true, QPoint(300, 200), screen,
         QPoint(-3, -30)},
        {"unknown: the loaded position", false, QPoint(300, 200), screen, QPoint(300, 200)},
        {"unknown: a loaded position off every screen stays too", false, QPoint(-5000, 99999),
         screen, QPoint(-5000, 99999)},
        {"unknown, none loaded: centred", false, std::nullopt, screen, QPoint(317, 199)},
        {"unknown, none loaded: centred below a panel", false, std::nullopt, belowPanel,
         QPoint(317, 215)},
        {"unknown, none loaded, frame larger than the area: the area's corner", false, std::nullopt,
         QRect(100, 50, 320, 240), QPoint(100, 50)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPoint saved = SavedWindowPosition(c.PositionKnown, frame, c.Loaded, c.Area);
        EXPECT_EQ(saved, c.Saved);
        if (!c.PositionKnown && !c.Loaded && frame.width() <= c.Area.width()) {
            EXPECT_TRUE(c.Area.contains(QRect(saved, frame.size())));
        }
    }
}
