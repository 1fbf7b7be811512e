// The wave player when the sound module cannot be loaded: this program is built into a folder
// of its own, where the module is never put, as in a game folder that lost it.
#include "TestSupport.h"
#include "TestSystem.h"

#include "sound/WavePlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// Every call stays silent and none fails, the game goes on as with sound off, and standard
// error says once why there is no sound.
TEST(WavePlayerWithoutModuleTest, PlaysSilentlyAndSaysSoOnce) {
    const QString module = QCoreApplication::applicationDirPath() + u'/' +
                           QLatin1String(WavePlayer::SoundModuleFileName);
    ASSERT_FALSE(QFile::exists(module));
    QTemporaryDir dir;
    for (const char* name : SoundFileNames) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MakeWave(1000, 4410));
    }
    TGameSound sound(dir.path() + "/");
    ASSERT_FALSE(sound.Buffers[scScore].empty());

    testing::internal::CaptureStderr();
    // As two games do: the device opens as each starts, cues play, it closes at the end.
    for (int game = 0; game < 2; ++game) {
        sound.OpenDevice();
        sound.Play(scScore);
        sound.Play(scGameOver);
        sound.CloseDeviceWhenQuiet();
    }
    // The last cue waits for the module, counted as queued, until the player's thread has
    // found the module missing and dropped it; a cue that came after that was refused outright.
    for (int waited = 0; WavePlayer::QueuedBytes() > 0 && waited < 5000; waited += 10)
        QThread::msleep(10);
    EXPECT_EQ(WavePlayer::QueuedBytes(), 0u) << "a cue still waits for the module";
    EXPECT_FALSE(WavePlayer::IsOpen());
    // Once the module is known to be missing, a cue is refused at once.
    const std::vector<uint8_t>& wave = sound.Buffers[scMiss];
    EXPECT_FALSE(WavePlayer::Play(wave.data(), wave.size()));
    EXPECT_EQ(WavePlayer::QueuedBytes(), 0u);
    EXPECT_TRUE(DecodeAsThePlayer(wave.data(), wave.size()).empty());
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_EQ(said, "Playing without sound: " + module + " is missing\n");
}
