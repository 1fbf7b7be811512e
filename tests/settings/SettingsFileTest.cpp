// The settings file on its own: which file is read and which written, and the lock that lets
// copies of the game take turns with it.
#include "TestSupport.h"
#include "TestSystem.h"

#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// A file holding high score `highScore` and a section of its own, which starting a per-user
// file carries over.
QByteArray FileWithHighScore(int highScore) {
    return "[Other]\r\nfrom=" + QByteArray::number(highScore) +
           "\r\n\r\n[Settings]\r\nValues=100,0,0," + QByteArray::number(highScore) +
           ",6,8,-1\r\n\r\n";
}

// A game folder and a per-user folder of their own, in a temporary folder.
class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() {
        ExeDir = Temp.filePath("game") + u'/';
        UserFile = Temp.filePath("config/Platterdash/Settings.ini");
        Beside = ExeDir + "Settings.ini";
        EXPECT_TRUE(QDir().mkpath(ExeDir));
    }

    QTemporaryDir Temp;
    QString ExeDir, UserFile, Beside;
};

} // namespace

// Every combination of what the choice depends on: whether the game's folder can be written,
// whether the per-user file exists, and whether there is a copy beside the executable. What
// Load reads (the high score 11 beside the executable, 22 in the per-user file, 0 for the
// defaults), where Save writes (high score 33), and that the other file is left as it was.
TEST_F(SettingsFileTest, WhichFileIsReadAndWhichWritten) {
    enum TFile { fNone, fBeside, fUser };
    struct TCase {
        const char* Name;
        bool ExeDirWritable, UserFileExists, BesideExists;
        TFile Read, Written;
    };
    const TCase cases[] = {
        {"portable, a copy beside", true, false, true, fBeside, fBeside},
        {"portable, nothing yet", true, false, false, fNone, fBeside},
        {"portable, a per-user file from elsewhere is ignored", true, true, true, fBeside, fBeside},
        {"portable, only a per-user file, ignored", true, true, false, fNone, fBeside},
        {"installed, the per-user file", false, true, true, fUser, fUser},
        {"installed, the per-user file, no copy beside", false, true, false, fUser, fUser},
        {"installed, the first start from the copy beside", false, false, true, fBeside, fUser},
        {"installed, the first start from nothing", false, false, false, fNone, fUser},
    };
    const QFile::Permissions exeDirPermissions = QFile::permissions(ExeDir);
    std::optional<std::string> skipped;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ChooseSettingsFiles(ExeDir, c.ExeDirWritable, UserFile, c.UserFileExists),
                  (TSettingsFiles{c.Read == fUser ? UserFile : Beside,
                                  c.Written == fUser ? UserFile : Beside}));
        if (const auto why = Unsupported(sfWriteProtectedFolder); !c.ExeDirWritable && why) {
            skipped = why;
            continue;
        }
        const THeldToFileModes modes;
        QFile::remove(Beside);
        QDir(Temp.filePath("config")).removeRecursively();
        if (c.BesideExists) WriteFile(Beside, FileWithHighScore(11));
        if (c.UserFileExists) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(UserFile).path()));
            WriteFile(UserFile, FileWithHighScore(22));
        }
        const std::optional<QByteArray> besideBefore = ReadFile(Beside),
                                        userBefore = ReadFile(UserFile);
        if (!c.ExeDirWritable) {
            ASSERT_TRUE(QFile::setPermissions(ExeDir, QFile::ReadOwner | QFile::ExeOwner));
        }

        TSettingsFile file(ExeDir, UserFile);
        const TStoredSettings& stored = file.Load();
        EXPECT_EQ(stored.ValuesLoaded, c.Read != fNone);
        EXPECT_EQ(stored.Values.HighScore, c.Read == fBeside ? 11 : c.Read == fUser ? 22 : 0);
        EXPECT_EQ(file.FileName(), c.Written == fUser ? UserFile : Beside);
        TSettingsValue values = stored.Values;
        values.HighScore = 33;
        EXPECT_TRUE(file.Save(values, std::nullopt));
        QFile::setPermissions(ExeDir, exeDirPermissions);

        const QString written = c.Written == fUser ? UserFile : Beside;
        const std::optional<QByteArray> saved = ReadFile(written);
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->contains(",33,6,8,-1,")) << saved->toStdString();
        // The section of the file read comes along, whichever file that was.
        if (c.Read != fNone) {
            const QByteArray from = c.Read == fUser ? "22" : "11";
            EXPECT_TRUE(saved->startsWith("[Other]\r\nfrom=" + from)) << saved->toStdString();
        }
        EXPECT_EQ(ReadFile(c.Written == fUser ? Beside : UserFile),
                  c.Written == fUser ? besideBefore : userBefore)
            << "the other file changed";
        EXPECT_FALSE(QFileInfo::exists(written + ".lock")) << "the lock stayed";
    }
    if (skipped) GTEST_SKIP() << "a case left out: " << *skipped;
}

// A lock left behind by a copy of the game that ended without taking it back: Load and Save
// take it over, rather than waiting for it and going ahead without it, and remove it when they
// are done.
TEST_F(SettingsFileTest, AStaleLockIsTakenOver) {
    const QString lockPath = Beside + ".lock";
    // A lock as a copy writes it, naming a process that has ended: this program, run again
    // with no test to run.
    QByteArray lockBytes;
    {
        QLockFile own(lockPath);
        ASSERT_TRUE(own.tryLock(0));
        lockBytes = ReadFile(lockPath).value_or("");
    }
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=-*"});
    ASSERT_TRUE(ended.waitForStarted(10000));
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(30000));
    const qsizetype endOfPid = lockBytes.indexOf('\n');
    ASSERT_GT(endOfPid, 0) << lockBytes.toStdString();
    lockBytes.replace(0, endOfPid, QByteArray::number(deadPid));

    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "Save" : "Load");
        WriteFile(Beside, FileWithHighScore(11));
        WriteFile(lockPath, lockBytes);
        TSettingsFile file(ExeDir, UserFile);
        EXPECT_EQ(file.Load().Values.HighScore, 11);
        if (saving) {
            WriteFile(lockPath, lockBytes);
            TSettingsValue values;
            values.HighScore = 33;
            EXPECT_TRUE(file.Save(values, std::nullopt));
            EXPECT_EQ(TSettingsFile(ExeDir, UserFile).Load().Values.HighScore, 33);
        }
        EXPECT_FALSE(QFileInfo::exists(lockPath)) << "the stale lock was waited out, not taken";
    }
}

// A copy that holds the lock and never lets go: Load and Save wait the time-out, then go ahead
// without the lock, and leave the other copy's lock alone.
TEST_F(SettingsFileTest, AHolderThatHangsIsWaitedForThenPassedBy) {
    WriteFile(Beside, FileWithHighScore(11));
    QLockFile holder(Beside + ".lock");
    ASSERT_TRUE(holder.tryLock(0));
    TSettingsFile file(ExeDir, UserFile);
    file.LockWaitMs = 300;

    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(file.Load().Values.HighScore, 11);
    EXPECT_GE(waited.elapsed(), file.LockWaitMs) << "Load did not wait for the holder";

    TSettingsValue values = file.Load().Values;
    values.HighScore = 33;
    waited.restart();
    EXPECT_TRUE(file.Save(values, std::nullopt));
    EXPECT_GE(waited.elapsed(), file.LockWaitMs) << "Save did not wait for the holder";
    EXPECT_TRUE(holder.isLocked());
    EXPECT_TRUE(QFileInfo::exists(Beside + ".lock"));
    holder.unlock();
    EXPECT_EQ(TSettingsFile(ExeDir, UserFile).Load().Values.HighScore, 33);
}
