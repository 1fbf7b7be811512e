// The wave player in a web page: Web Audio. The wave file is decoded here (PCM, 8 or 16 bits,
// mono or stereo, any rate) into an AudioBuffer of the file's own rate, which the browser
// resamples, and played by a buffer source; a new sound stops the one before. Browsers let a
// page sound only after the player's first gesture: the audio context is made, or resumed, by
// the first press of a key, a button or a finger on the page, so the cue of the very first
// click is heard. The browser keeps the device: opening and closing only make sure the context
// exists; nothing is queued beyond the sound playing.
#include "sound/WavePlayer.h"

#include "sound/WaveFile.h"

#include <QCoreApplication>
#include <cmath>

// In platform/web/library.js, as every call into the browser.
extern "C" {
// Listens for the player's gestures; the context is made, or resumed, by the first one, or at
// once when the page has had one already. The listeners go once it runs.
void platterdash_audio_prepare();
void platterdash_audio_stop();
// Plays `frames` frames of `channels` planar float channels at `rate` Hz; 0 without a context.
int platterdash_audio_play(const float* samples, int frames, int channels, int rate);
// Seconds still to play; 0 when silent.
double platterdash_audio_remaining();
// 1 while the audio context runs.
int platterdash_audio_running();
}

namespace {

// The player's own format, as the other systems' players report it.
constexpr int OutputRate = 44100;
constexpr int OutputBytesPerFrame = 4; // 16-bit stereo

struct TWave {
    int Rate = 0;
    int Channels = 0;
    // Planar: all of channel 0, then all of channel 1; -1.0 to 1.0.
    std::vector<float> Samples;
    size_t Frames() const { return Channels > 0 ? Samples.size() / size_t(Channels) : 0; }
};

// A RIFF WAVE file of integer PCM, 8 or 16 bits, one or two channels; nothing for anything
// else, a truncated file included (its whole frames are kept, as a partial data chunk is).
bool ParseWave(const uint8_t* data, size_t size, TWave& wave) {
    const std::optional<TWaveFile> file = ReadWaveFile(data, size);
    if (!file || file->Encoding != 1 || (file->Channels != 1 && file->Channels != 2) ||
        (file->Bits != 8 && file->Bits != 16) || file->Rate < 1000 || file->Rate > 384000)
        return false;
    const int channels = file->Channels;
    const size_t frameBytes = file->FrameBytes();
    const size_t frames = file->SampleBytes / frameBytes;
    if (frames == 0) return false;
    wave.Rate = int(file->Rate);
    wave.Channels = channels;
    wave.Samples.assign(frames * size_t(channels), 0.0f);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const uint8_t* s = file->Samples + f * frameBytes + size_t(c) * (file->Bits / 8);
            const float v = file->Bits == 8 ? (float(s[0]) - 128.0f) / 128.0f
                                            : float(int16_t(uint16_t(s[0] | s[1] << 8))) / 32768.0f;
            wave.Samples[size_t(c) * frames + f] = v;
        }
    return true;
}

// Listening from the start: the first gesture may come before any sound is wanted.
void PrepareAtStart() { platterdash_audio_prepare(); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PrepareAtStart)

namespace WavePlayer {

void Open(uint32_t) { platterdash_audio_prepare(); }

void CloseWhenQuiet(uint32_t) {}

bool IsOpen() { return platterdash_audio_running() != 0; }

bool Play(const uint8_t* data, size_t size) {
    platterdash_audio_prepare();
    platterdash_audio_stop();
    TWave wave;
    if (!ParseWave(data, size, wave)) return false;
    return platterdash_audio_play(wave.Samples.data(), int(wave.Frames()), wave.Channels,
                                  wave.Rate) != 0;
}

void Stop() { platterdash_audio_stop(); }

uint32_t QueuedBytes() {
    return uint32_t(std::lround(platterdash_audio_remaining() * OutputRate)) * OutputBytesPerFrame;
}

} // namespace WavePlayer
