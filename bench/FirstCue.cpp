// How long the game's first cue keeps the main thread: the time of each call of the sound on
// the way into a game, with the audio device opened in the background as a game starts, and
// when a cue comes before the device is open. Prints one line a figure, in microseconds.
// Usage: FirstCue [sound folder]   (default: the Sound/ folder beside the program)
#include "platform/WavePlayer.h"
#include "view/GameSound.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <cstdio>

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
    return 0;
}
