// How long the game's first cue keeps the main thread: the time of each call of the sound on
// the way into a game, with the audio device opened in the background as a game starts, and
// when a cue comes before the device is open. Then what closing the device between cues costs:
// how soon a cue opens it again (SDL's audio subsystem kept up), and the wake-ups of the
// player's and SDL's threads with the device open, with only the subsystem up, and for one
// reopen and close.
// Prints one line a figure, in microseconds.
// Usage: FirstCue [sound folder]   (default: the Sound/ folder beside the program)
#include "sound/WavePlayer.h"
#include "view/GameSound.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

template <typename TCall> double Microseconds(TCall call) {
    const auto start = TClock::now();
    call();
    return std::chrono::duration<double, std::micro>(TClock::now() - start).count();
}

bool WaitUntilOpen(bool open) {
    for (int waited = 0; WavePlayer::IsOpen() != open && waited < 10000; ++waited)
        QThread::msleep(1);
    return WavePlayer::IsOpen() == open;
}

// Voluntary context switches of every thread the process has had, ended ones too, but for
// this (main) thread's own: it only sleeps and polls here.
long WakeUps() {
    rusage all{}, mine{};
    getrusage(RUSAGE_SELF, &all);
    getrusage(RUSAGE_THREAD, &mine);
    return all.ru_nvcsw - mine.ru_nvcsw;
}

// Wake-ups a second of the other threads over `ms`.
double WakeUpsPerSecond(int ms) {
    const long before = WakeUps();
    QThread::msleep(ms);
    return double(WakeUps() - before) * 1000.0 / ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') : SoundDir();
    TGameSound sound(folder);
    if (sound.Buffers[scScore].empty()) {
        std::fprintf(stderr, "no Score.wav in %s\n", qPrintable(folder));
        return 1;
    }
    for (int round = 0; round < 3; ++round) {
        // As a game starts: the device opens in the background; the first click comes later.
        const double open = Microseconds([&] { sound.OpenDevice(); });
        const auto asked = TClock::now();
        if (!WaitUntilOpen(true)) return 1;
        const double opened =
            std::chrono::duration<double, std::micro>(TClock::now() - asked).count();
        const double first = Microseconds([&] { sound.Play(scScore); });
        const double second = Microseconds([&] { sound.Play(scMiss); });
        sound.Stop();
        // The device closed, as on a still screen, and a cue before it has opened again.
        sound.CloseDeviceWhenQuiet();
        if (!WaitUntilOpen(false)) return 1;
        const double early = Microseconds([&] { sound.Play(scScore); });
        if (!WaitUntilOpen(true)) return 1;
        sound.Stop();
        sound.CloseDeviceWhenQuiet();
        if (!WaitUntilOpen(false)) return 1;
        std::printf("round %d: OpenDevice %.0f us, device open after %.0f us in the background; "
                    "first Play %.0f us, next Play %.0f us; Play before the device is open "
                    "%.0f us\n",
                    round + 1, open, opened, first, second, early);
    }
    // Between cues in a game: the device closes once quiet and the subsystem stays up. A short
    // quiet time here, so that the rounds do not take seconds each.
    constexpr uint32_t QuietMs = 100;
    const std::vector<uint8_t>& miss = sound.Buffers[scMiss];
    WavePlayer::Open(60000);
    if (!WaitUntilOpen(true)) return 1;
    std::printf("device open, no cue: %.1f wake-ups/s\n", WakeUpsPerSecond(3000));
    WavePlayer::Open(QuietMs);
    if (!WaitUntilOpen(false)) return 1;
    std::printf("subsystem up, no device: %.1f wake-ups/s\n", WakeUpsPerSecond(3000));
    for (int round = 0; round < 5; ++round) {
        const long before = WakeUps();
        const auto asked = TClock::now();
        const double call = Microseconds([&] { WavePlayer::Play(miss.data(), miss.size()); });
        while (!WavePlayer::IsOpen() && TClock::now() - asked < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        const double opened =
            std::chrono::duration<double, std::micro>(TClock::now() - asked).count();
        if (!WaitUntilOpen(false)) return 1;
        const long woke = WakeUps() - before;
        std::printf("reopen %d: Play %.0f us, device open and the cue queued after %.0f us; %ld "
                    "wake-ups from the Play until the device closed again (cue %.0f ms, quiet "
                    "%u ms)\n",
                    round + 1, call, opened, woke, double(miss.size()) * 1000.0 / (44100 * 2),
                    QuietMs);
        QThread::msleep(200);
    }
    WavePlayer::CloseWhenQuiet(0);
    return 0;
}
