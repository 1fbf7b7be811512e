// The wave player in a web page: Web Audio. The wave file is decoded here (PCM, 8 or 16 bits,
// mono or stereo, any rate) into an AudioBuffer of the file's own rate, which the browser
// resamples, and played by a buffer source; a new sound stops the one before. Browsers let a
// page sound only after the player's first gesture: the audio context is made, or resumed, by
// the first press of a key, a button or a finger on the page, so the cue of the very first
// click is heard. The browser keeps the device: opening and closing only make sure the context
// exists; nothing is queued beyond the sound playing.
#include "sound/WavePlayer.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>

#include <emscripten.h>

namespace {

// The bodies are JavaScript.
// clang-format off

// Listens for the player's gestures; the context is made, or resumed, by the first one, or at
// once when the page has had one already. The listeners go once it runs.
EM_JS(void, platterdash_audio_prepare, (), {
    var audio = Module["platterdashAudio"];
    if (!audio) {
        audio = Module["platterdashAudio"] = {context : null, source : null, ends : 0};
        audio.make = function() {
            if (!audio.context) {
                var Context = window.AudioContext || window.webkitAudioContext;
                if (!Context) return;
                audio.context = new Context();
            }
            if (audio.context.state !== "running") audio.context.resume().catch(function(){});
        };
        var onGesture = function() {
            audio.make();
            if (audio.context && audio.context.state === "running") {
                [ "pointerdown", "keydown", "touchend" ].forEach(
                    function(type) { document.removeEventListener(type, onGesture, true); });
            }
        };
        [ "pointerdown", "keydown", "touchend" ].forEach(
            function(type) { document.addEventListener(type, onGesture, true); });
    }
    var active = navigator.userActivation ? navigator.userActivation.hasBeenActive : true;
    if (active) audio.make();
});

EM_JS(void, platterdash_audio_stop, (), {
    var audio = Module["platterdashAudio"];
    if (!audio || !audio.source) return;
    try {
        audio.source.stop();
    } catch (e) {
    }
    audio.source = null;
    audio.ends = 0;
});

// Plays `frames` frames of `channels` planar float channels at `rate` Hz; false without a context.
EM_JS(int, platterdash_audio_play, (const float* samples, int frames, int channels, int rate), {
    var audio = Module["platterdashAudio"];
    if (!audio || !audio.context) return 0;
    var context = audio.context;
    var buffer = context.createBuffer(channels, frames, rate);
    for (var c = 0; c < channels; ++c)
        buffer.copyToChannel(
            HEAPF32.subarray((samples >> 2) + c * frames, (samples >> 2) + (c + 1) * frames), c);
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = function() {
        if (audio.source === source) {
            audio.source = null;
            audio.ends = 0;
        }
    };
    source.start();
    audio.source = source;
    audio.ends = context.currentTime + buffer.duration;
    return 1;
});

// Seconds still to play; 0 when silent.
EM_JS(double, platterdash_audio_remaining, (), {
    var audio = Module["platterdashAudio"];
    if (!audio || !audio.context || !audio.source) return 0;
    return Math.max(0, audio.ends - audio.context.currentTime);
});

EM_JS(int, platterdash_audio_running, (), {
    var audio = Module["platterdashAudio"];
    return audio && audio.context && audio.context.state === "running" ? 1 : 0;
});

// clang-format on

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

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// A RIFF WAVE file of integer PCM, 8 or 16 bits, one or two channels; nothing for anything
// else, a truncated file included (its whole frames are kept, as a partial data chunk is).
bool ParseWave(const uint8_t* data, size_t size, TWave& wave) {
    if (data == nullptr || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        const size_t length = Le32(chunk + 4);
        const size_t body = at + 8;
        const size_t available = std::min(length, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = Le16(chunk + 8);
            channels = Le16(chunk + 10);
            rate = int(Le32(chunk + 12));
            bits = Le16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || format != 1 || (channels != 1 && channels != 2) ||
                (bits != 8 && bits != 16) || rate < 1000 || rate > 384000)
                return false;
            const size_t frameBytes = size_t(channels) * size_t(bits / 8);
            const size_t frames = available / frameBytes;
            if (frames == 0) return false;
            wave.Rate = rate;
            wave.Channels = channels;
            wave.Samples.assign(frames * size_t(channels), 0.0f);
            const uint8_t* in = chunk + 8;
            for (size_t f = 0; f < frames; ++f)
                for (int c = 0; c < channels; ++c) {
                    const uint8_t* s = in + f * frameBytes + size_t(c) * size_t(bits / 8);
                    const float v = bits == 8 ? (float(s[0]) - 128.0f) / 128.0f
                                              : float(int16_t(Le16(s))) / 32768.0f;
                    wave.Samples[size_t(c) * frames + f] = v;
                }
            return true;
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1);
    }
    return false;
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

std::vector<uint8_t> Decode(const uint8_t* data, size_t size) {
    TWave wave;
    if (!ParseWave(data, size, wave)) return {};
    // 16-bit stereo at 44.1 kHz, linearly interpolated; mono goes to both sides.
    const size_t frames = wave.Frames();
    const size_t outFrames = size_t(double(frames) * OutputRate / wave.Rate);
    std::vector<uint8_t> out(outFrames * OutputBytesPerFrame);
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = double(f) * wave.Rate / OutputRate;
        const size_t i = std::min(size_t(at), frames - 1);
        const size_t j = std::min(i + 1, frames - 1);
        const double part = at - double(i);
        for (int side = 0; side < 2; ++side) {
            const size_t c = size_t(std::min(side, wave.Channels - 1)) * frames;
            const double v = wave.Samples[c + i] * (1.0 - part) + wave.Samples[c + j] * part;
            const auto sample = int16_t(std::clamp(std::lround(v * 32767.0), -32768L, 32767L));
            out[f * 4 + size_t(side) * 2] = uint8_t(sample & 0xFF);
            out[f * 4 + size_t(side) * 2 + 1] = uint8_t((sample >> 8) & 0xFF);
        }
    }
    return out;
}

} // namespace WavePlayer
