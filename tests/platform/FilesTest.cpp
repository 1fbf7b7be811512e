// Reading the small files other programs may have put anything in place of, as the game reads its
// cue files (POSIX: the odd files are a FIFO, a link to a device, a folder and an oversized file).
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int16_t ScoreLevel = 1000, MissLevel = 2000, GameOverLevel = 3000;

// A folder of good cue files, one of which a case spoils.
class FilesTest : public ::testing::Test {
protected:
    FilesTest() {
        Folder = Dir.path() + QStringLiteral("/");
        Write("Score.wav", MakeWave(ScoreLevel, 8820));
        Write("Miss.wav", MakeWave(MissLevel, 8820));
        Write("GameOver.wav", MakeWave(GameOverLevel, 22050));
    }
    void Write(const char* name, const QByteArray& data) {
        QFile f(Folder + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir Dir;
    QString Folder;
};

} // namespace

// Files that are no regular file of a sensible size silence their own cue, and reading them
// neither blocks (a FIFO with no writer) nor fails (a link to an endless device).
TEST_F(FilesTest, CueFilesThatAreNoSmallRegularFileAreSkipped) {
    const QString score = Folder + "Score.wav", miss = Folder + "Miss.wav",
                  gameOver = Folder + "GameOver.wav";
    struct TCase {
        const char* Name;
        QString Path;
        std::function<void()> Make;
    };
    const TCase cases[] = {
        {"a FIFO", score, [&] { ASSERT_EQ(mkfifo(QFile::encodeName(score), 0600), 0); }},
        {"a link to /dev/zero", miss, [&] { ASSERT_TRUE(QFile::link("/dev/zero", miss)); }},
        {"a folder", gameOver, [&] { ASSERT_TRUE(QDir().mkdir(gameOver)); }},
        {"one byte over the bound", miss,
         [&] {
             Write("Miss.wav", MakeWave(MissLevel, 8820));
             ASSERT_EQ(truncate(QFile::encodeName(miss), off_t(MaxCueFileBytes + 1)), 0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(c.Path);
        QDir(c.Path).removeRecursively();
        c.Make();
        // Loading runs on a thread of its own, so that a load that blocks fails the test
        // instead of hanging it: the test then opens the FIFO's other end to let it go.
        std::atomic<bool> loaded{false};
        std::unique_ptr<TGameSound> sound;
        std::thread loader([&] {
            sound = std::make_unique<TGameSound>(Folder);
            loaded = true;
        });
        for (int waited = 0; !loaded && waited < 5000; waited += 10) QThread::msleep(10);
        if (!loaded) {
            ADD_FAILURE() << "loading blocked";
            ::close(::open(QFile::encodeName(c.Path), O_WRONLY | O_NONBLOCK));
        }
        loader.join();
        for (int cue = 0; cue < SoundCueCount; ++cue) {
            const bool broken = Folder + SoundFileNames[cue] == c.Path;
            EXPECT_EQ(sound->Buffers[cue].empty(), broken) << SoundFileNames[cue];
        }
        // Put the good file back for the next case.
        QFile::remove(c.Path);
        QDir(c.Path).removeRecursively();
        Write(c.Path == score  ? "Score.wav"
              : c.Path == miss ? "Miss.wav"
                               : "GameOver.wav",
              MakeWave(c.Path == score  ? ScoreLevel
                       : c.Path == miss ? MissLevel
                                        : GameOverLevel,
                       8820));
    }
    // A file of exactly the bound is read.
    ASSERT_EQ(truncate(QFile::encodeName(miss), off_t(MaxCueFileBytes)), 0);
    EXPECT_EQ(TGameSound(Folder).Buffers[scMiss].size(), MaxCueFileBytes);
}
