// Settings.ini: what a file applies when the window opens, and what the window writes back
// when it is destroyed.
#include "FormFixture.h"

#include "app/GameForm.h"
#include "app/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <unistd.h>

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
    EXPECT_EQ(GameForm->SenseMouseUp_MenuItem->isChecked(), expected.SenseMouseUp);
    EXPECT_EQ(GameForm->RestorePosition_MenuItem->isChecked(), expected.RestorePosition);
    EXPECT_EQ(GameForm->PlaySound_MenuItem->isChecked(), expected.PlaySound);
}

QByteArray SettingsOnly(const QByteArray& values) {
    return "[Settings]\r\nValues=" + values + "\r\n\r\n";
}

} // namespace

// Each file: the settings applied and the window's position; then the file as saved, where "@"
// stands for the window's position at the time it was destroyed.
TEST_F(SettingsFileTest, LoadAndSaveTable) {
    // Where the system puts a window that was never moved.
    OpenForm();
    const QPoint systemPosition = GameForm->pos();
    CloseForm();
    RemoveSettings();
    ASSERT_NE(systemPosition, QPoint(120, 80));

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
        {"six items: the seventh is missing", SettingsOnly("250,-1,0,7,3,4"), Defaults, sys,
         SettingsOnly("100,0,-1,0,6,8,-1,@,")},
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
        {"booleans as words in any case and as numbers",
         SettingsOnly("100,True,FALSE,0,6,8,5"),
         {100, true, false, 0, 6, 8, true},
         sys,
         SettingsOnly("100,-1,0,0,6,8,-1,@,")},
        {"booleans 1 and tRUE",
         SettingsOnly("100,1,0,0,6,8,tRUE"),
         {100, true, false, 0, 6, 8, true},
         sys,
         SettingsOnly("100,-1,0,0,6,8,-1,@,")},
        {"yes is no boolean", SettingsOnly("250,yes,0,7,3,4,0"), Defaults, sys,
         SettingsOnly("100,0,-1,0,6,8,-1,@,")},
        {"hexadecimal behind a dollar sign",
         SettingsOnly("$64,-1,0,$7,3,4,0"),
         {100, true, false, 7, 3, 4, false},
         sys,
         SettingsOnly("100,-1,0,7,3,4,0,@,")},
        {"digits followed by letters", SettingsOnly("12abc,-1,0,7,3,4,0"), Defaults, sys,
         SettingsOnly("100,0,-1,0,6,8,-1,@,")},
        {"blanks after the commas", SettingsOnly("250, -1,  0,\t7, 3, 4, 0"), loaded, sys,
         SettingsOnly("250,-1,0,7,3,4,0,@,")},
        {"a blank inside an item shifts the later ones",
         SettingsOnly("250,-1,0,7 1,3,4,0"),
         {250, true, false, 7, 1, 3, true},
         sys,
         SettingsOnly("250,-1,0,7,1,3,-1,@,")},
        {"speed 0, a negative high score and 500 forks as they stand",
         SettingsOnly("0,0,0,-25,500,0,-1"),
         {0, false, false, -25, 500, 0, true},
         sys,
         SettingsOnly("0,0,0,-25,500,0,-1,@,")},
        {"counts of two billion are pulled down to 1000",
         SettingsOnly("100,0,0,0,2000000000,2000000000,-1"),
         {100, false, false, 0, 1000, 1000, true},
         sys,
         SettingsOnly("100,0,0,0,1000,1000,-1,@,")},
        {"a negative speed as it stands",
         SettingsOnly("-40,0,0,0,6,8,-1"),
         {-40, false, false, 0, 6, 8, true},
         sys,
         SettingsOnly("-40,0,0,0,6,8,-1,@,")},
        {"a decimal beyond 32 bits", SettingsOnly("2147483648,0,0,0,6,8,-1"), Defaults, sys,
         SettingsOnly("100,0,-1,0,6,8,-1,@,")},
        {"a position partly off the screen is applied", SettingsOnly("100,0,-1,0,6,8,-1,700,650,"),
         Defaults, QPoint(700, 650), SettingsOnly("100,0,-1,0,6,8,-1,@,")},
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
        {"names in any letter case, lines ending in LF or CR",
         "[settings]\nVALUES=250,-1,0,7,3,4,0\r", loaded, sys,
         "[settings]\r\nVALUES=250,-1,0,7,3,4,0,@,\r\n\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RemoveSettings();
        if (c.File) WriteSettings(*c.File);
        OpenForm();
        ExpectApplied(c.Expected);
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

namespace {

// The one box that says the settings were not kept, naming the file.
void ExpectNotSavedBox(const TModalScript& script) {
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Icon, QMessageBox::Warning);
    EXPECT_TRUE(script.Shown[0].Text.contains(SettingsPath()))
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
    if (getuid() == 0) GTEST_SKIP() << "file modes do not stop root from writing";
    const QByteArray old = SettingsOnly("250,-1,0,7,3,4,0,120,80,");
    const QString folder = QFileInfo(SettingsPath()).path();
    const QFile::Permissions folderPermissions = QFile::permissions(folder);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    for (bool protectFolder : {false, true}) {
        SCOPED_TRACE(protectFolder ? "folder protected" : "file protected");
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
}
