// The sound cues, heard through SDL's "disk" audio driver: what the device played lands in a file.
#include "TestSupport.h"

#include "sound/WavePlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int16_t ScoreLevel = 1000, MissLevel = 2000, GameOverLevel = 3000;

class SoundOutput : public ::testing::Environment {
public:
    void SetUp() override {
        Path = Dir.filePath(QStringLiteral("played.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", Path.toLocal8Bit());
    }
    QTemporaryDir Dir;
    QString Path;
};

SoundOutput* Output =
    static_cast<SoundOutput*>(::testing::AddGlobalTestEnvironment(new SoundOutput));

class GameSoundTest : public ::testing::Test {
protected:
    GameSoundTest() {
        Folder = Dir.path() + QStringLiteral("/");
        Write("Score.wav", MakeWave(ScoreLevel, 8820)); // 0.2 s
        Write("Miss.wav", MakeWave(MissLevel, 8820));
        Write("GameOver.wav", MakeWave(GameOverLevel, 22050)); // 0.5 s
    }
    void Write(const char* name, const QByteArray& data) {
        QFile f(Folder + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // One buffer of the device, as the player opens it: 1024 frames of two 16-bit channels.
    static constexpr size_t BufferFrames = 1024, FrameBytes = 4;
    static constexpr qint64 BufferBytes = BufferFrames * FrameBytes;
    // Forgets what the device played so far.
    void Skip() { Seen = QFileInfo(Output->Path).size(); }
    // Waits until the device has played everything queued and `ms` more, then returns the
    // left-channel samples it played since the last call. The last buffer the device took from
    // the queue, and the one before it, which the disk driver's stdio buffer holds back, are in
    // the file once two more have been written after the queue ran dry (or the device closed).
    // Each wait is at most 5 s.
    std::vector<int16_t> PlayedAfter(int ms) {
        for (int waited = 0; WavePlayer::QueuedBytes() > 0 && waited < 5000; waited += 10)
            QThread::msleep(10);
        auto written = [] { return QFileInfo(Output->Path).size(); };
        const qint64 enough = written() + 2 * BufferBytes;
        for (int waited = 0; WavePlayer::IsOpen() && written() < enough && waited < 5000;
             waited += 10)
            QThread::msleep(10);
        QThread::msleep(ms);
        std::vector<int16_t> left = PlayedSoFar();
        Seen += qint64(left.size() * FrameBytes);
        return left;
    }
    // The left-channel samples in the output since the last call of PlayedAfter, waiting for
    // nothing.
    std::vector<int16_t> PlayedSoFar() const {
        QFile f(Output->Path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        f.seek(Seen);
        QByteArray bytes = f.readAll();
        bytes.truncate(bytes.size() - bytes.size() % 4);
        std::vector<int16_t> left(size_t(bytes.size() / 4));
        for (size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], bytes.constData() + 4 * i, 2);
        return left;
    }
    // The device's format conversion may round a level by one step.
    static bool Near(int16_t sample, int16_t level) { return std::abs(sample - level) <= 2; }
    static size_t CountOf(const std::vector<int16_t>& samples, int16_t level) {
        return size_t(std::count_if(samples.begin(), samples.end(),
                                    [level](int16_t s) { return Near(s, level); }));
    }

    QTemporaryDir Dir;
    QString Folder;
    qint64 Seen = 0;
};

} // namespace

TEST_F(GameSoundTest, PlayedCueReachesTheOutputAndASecondCutsItOff) {
    TGameSound sound(Folder);
    Skip();
    sound.Play(scScore);
    std::vector<int16_t> played = PlayedAfter(150);
    EXPECT_EQ(CountOf(played, ScoreLevel), 8820u);

    // Cut off once the device has taken two buffers of the cue, however late that comes.
    sound.Play(scGameOver);
    const uint32_t whole = WavePlayer::QueuedBytes();
    for (int waited = 0; WavePlayer::QueuedBytes() + 2 * BufferBytes > whole && waited < 5000;
         ++waited)
        QThread::msleep(1);
    sound.Play(scMiss);
    played = PlayedAfter(150);
    size_t gameOver = CountOf(played, GameOverLevel);
    EXPECT_GT(gameOver, 0u);
    EXPECT_LT(gameOver, 22050u - 4410u); // cut off at least 0.1 s before its end
    EXPECT_EQ(CountOf(played, MissLevel), 8820u);
    // Nothing of the first cue after the second began.
    auto firstMiss =
        std::find_if(played.begin(), played.end(), [](int16_t s) { return Near(s, MissLevel); });
    EXPECT_TRUE(
        std::none_of(firstMiss, played.end(), [](int16_t s) { return Near(s, GameOverLevel); }));
}

TEST_F(GameSoundTest, DisabledPlaysNothingAndLeavesAPlayingCue) {
    TGameSound sound(Folder);
    sound.Play(scGameOver);
    QThread::msleep(50);
    Skip();
    sound.Enabled = false;
    sound.Play(scScore);
    sound.Play(TSoundCue(3));
    std::vector<int16_t> played = PlayedAfter(150);
    EXPECT_EQ(CountOf(played, ScoreLevel), 0u);
    EXPECT_GT(CountOf(played, GameOverLevel), 22050u / 2); // went on to its end
    sound.Enabled = true;
    sound.Play(TSoundCue(3)); // no such cue: nothing at all
    EXPECT_EQ(WavePlayer::QueuedBytes(), 0u);
}

TEST_F(GameSoundTest, EachBrokenFileSilencesOnlyItsOwnCue) {
    QFile::remove(Folder + QStringLiteral("Score.wav")); // missing
    Write("Miss.wav", QByteArray());                     // empty
    TGameSound sound(Folder);
    EXPECT_TRUE(sound.Buffers[scScore].empty());
    EXPECT_TRUE(sound.Buffers[scMiss].empty());
    EXPECT_FALSE(sound.Buffers[scGameOver].empty());
    Skip();
    sound.Play(scScore);
    sound.Play(scMiss);
    sound.Play(scGameOver);
    std::vector<int16_t> played = PlayedAfter(150);
    EXPECT_EQ(CountOf(played, GameOverLevel), 22050u);
    EXPECT_EQ(CountOf(played, 0) + 22050u, played.size()); // and nothing else
}

TEST_F(GameSoundTest, UndecodableWavesAreSilentAndStopWhatPlays) {
    QByteArray good = MakeWave(MissLevel, 4410);
    QByteArray noSamples = MakeWave(MissLevel, 0);
    QByteArray badFormat = good;
    badFormat[20] = 99; // an unknown encoding
    QByteArray hugeChunk = good;
    hugeChunk[43] = char(0xFC); // the data chunk claims almost 4 GiB
    const QByteArray cases[] = {
        QByteArray(), // an empty file: no buffer at all
        QByteArray("garbage, not a wave file at all"),
        good.left(30), // cut inside the header
        good.left(45), // the header and half a sample
        noSamples,
        badFormat,
        QByteArray(100, '\0'),
        hugeChunk,
    };
    for (const QByteArray& data : cases) {
        Write("Miss.wav", data);
        TGameSound sound(Folder);
        sound.Play(scGameOver);
        EXPECT_GT(WavePlayer::QueuedBytes(), 0u);
        sound.Play(scMiss); // cuts off the game-over cue, plays nothing
        EXPECT_EQ(WavePlayer::QueuedBytes(), 0u) << data.size();
    }
    PlayedAfter(100);
    EXPECT_TRUE(CountOf(PlayedAfter(200), MissLevel) == 0);
}

// The cue is heard first, and the sound destroyed while most of it is still to come. What the
// device played before the cut-off reaches the output file up to two buffers (1024 frames each)
// after it: the device may have taken one buffer from the queue just before, and the disk driver
// writes through a stdio buffer that holds the buffer before that until the next is written. On
// a busy machine those land well after the cut-off. Nothing after them may be the cue's.
TEST_F(GameSoundTest, DestroyingStopsPlaybackFirst) {
    constexpr size_t HeldBack = 2 * BufferFrames;
    // A level no other test plays, so that the whole output file can be searched for it,
    // whether the device was open already or starts its file afresh for this cue; 5 s long,
    // which no wait below comes near.
    constexpr int16_t CueLevel = 4000;
    Write("GameOver.wav", MakeWave(CueLevel, 220500));
    auto sound = std::make_unique<TGameSound>(Folder);
    sound->Play(scGameOver);
    bool heard = false;
    for (int waited = 0; waited < 5000; waited += 10) {
        Seen = 0;
        if ((heard = CountOf(PlayedSoFar(), CueLevel) > 0)) break;
        QThread::msleep(10);
    }
    ASSERT_TRUE(heard) << "the cue never played";
    ASSERT_GT(WavePlayer::QueuedBytes(), 0u) << "the cue played out before it could be stopped";
    sound.reset();
    EXPECT_EQ(WavePlayer::QueuedBytes(), 0u);
    Skip();
    // Two buffers filled after the cut-off written out behind the two held back.
    const qint64 enough = Seen + qint64(HeldBack * FrameBytes) + 2 * BufferBytes;
    for (int waited = 0; QFileInfo(Output->Path).size() < enough && waited < 5000; waited += 10)
        QThread::msleep(10);
    ASSERT_GE(QFileInfo(Output->Path).size(), enough) << "the device stopped writing";
    const std::vector<int16_t> after = PlayedAfter(0);
    EXPECT_LE(CountOf(after, CueLevel), HeldBack);
    EXPECT_EQ(CountOf({after.begin() + HeldBack, after.end()}, CueLevel), 0u)
        << "the cue went on after what the device had taken before the cut-off";
    EXPECT_EQ(CountOf(PlayedAfter(300), CueLevel), 0u);
}

// Whether a thread of SDL's audio (one per open device) runs in this process, looked at until
// it answers `running` or 2 s have passed: a device is taken back before it closes.
bool AudioThreadRuns(bool running) {
    auto runs = [] {
        for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs)) {
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio"))
                return true;
        }
        return false;
    };
    for (int waited = 0; runs() != running && waited < 2000; waited += 10) QThread::msleep(10);
    return runs();
}

// The device is open only while cues may be wanted. It opens in the background as a game
// starts; through the game it closes once no cue has played for the quiet time, leaving no
// thread of SDL's awake, and the next cue opens it again and plays whole. As the game ends it
// closes once the last cue has played and the quiet time has passed. With the sound off a game
// opens nothing. (Opening the disk driver again starts its output file afresh.)
TEST_F(GameSoundTest, DeviceClosesWhenQuietInAGameAndAfterIt) {
    auto waitFor = [](bool open) {
        for (int waited = 0; WavePlayer::IsOpen() != open && waited < 5000; waited += 10)
            QThread::msleep(10);
        return WavePlayer::IsOpen() == open;
    };
    TGameSound sound(Folder);
    sound.OpenDevice();
    ASSERT_TRUE(waitFor(true));
    EXPECT_TRUE(AudioThreadRuns(true));
    QThread::msleep(DeviceQuietMs / 4);
    EXPECT_TRUE(WavePlayer::IsOpen());
    ASSERT_TRUE(waitFor(false));
    EXPECT_FALSE(AudioThreadRuns(false));

    // The first cue after the pause is not lost.
    sound.Play(scScore);
    EXPECT_GT(WavePlayer::QueuedBytes(), 0u);
    ASSERT_TRUE(waitFor(true));
    Seen = 0;
    EXPECT_EQ(CountOf(PlayedAfter(100), ScoreLevel), 8820u);

    // Closing at the end waits for the cue that plays, then for the quiet time.
    sound.Play(scGameOver);
    sound.CloseDeviceWhenQuiet();
    QThread::msleep(DeviceQuietMs / 4);
    EXPECT_TRUE(WavePlayer::IsOpen());
    ASSERT_TRUE(waitFor(false));
    EXPECT_EQ(CountOf(PlayedAfter(0), GameOverLevel), 22050u);
    EXPECT_FALSE(AudioThreadRuns(false));

    sound.Enabled = false;
    sound.OpenDevice();
    QThread::msleep(300);
    EXPECT_FALSE(WavePlayer::IsOpen());
    sound.CloseDeviceWhenQuiet();
}
