// The sound module over SDL2's audio subsystem and its queue: the device is opened with a fixed
// format, each sound is converted to that format and queued; clearing the queue cuts off.
// Threads and timing are the wave player's; these functions only call SDL.
#include "AudioModule.h"

#include "sound/WaveFile.h"

#include <SDL.h>

#include <cstring>

namespace {

// The one format the device is opened with; with no changes allowed, SDL converts to the
// hardware's format itself.
SDL_AudioSpec PlayerSpec() {
    SDL_AudioSpec spec{};
    spec.freq = 44100;
    spec.format = AUDIO_S16SYS;
    spec.channels = 2;
    spec.samples = 1024;
    return spec;
}

uint32_t OpenDevice() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        // Qt owns the process's signals; SDL must not install handlers of its own.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
        }
    }
    SDL_AudioSpec want = PlayerSpec();
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        // No usable device: play into the silent driver so that everything else still works.
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0)
            device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

void CloseDevice(uint32_t device) { SDL_CloseAudioDevice(device); }

void StopAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Queue(uint32_t device, const uint8_t* pcm, uint32_t bytes) {
    if (SDL_QueueAudio(device, pcm, bytes) != 0) return 0;
    SDL_PauseAudioDevice(device, 0);
    return 1;
}

void Clear(uint32_t device) { SDL_ClearQueuedAudio(device); }

uint32_t QueuedBytes(uint32_t device) { return SDL_GetQueuedAudioSize(device); }

// SDL's sample format for the file's encoding; 0 for one it cannot convert from.
SDL_AudioFormat SampleFormat(const TWaveFile& wave) {
    if (wave.Encoding == 1 && wave.Bits == 8) return AUDIO_U8;
    if (wave.Encoding == 1 && wave.Bits == 16) return AUDIO_S16LSB;
    if (wave.Encoding == 1 && wave.Bits == 32) return AUDIO_S32LSB;
    if (wave.Encoding == 3 && wave.Bits == 32) return AUDIO_F32LSB;
    return 0;
}

size_t Decode(const uint8_t* data, size_t size, uint8_t* (*reserve)(void*, size_t), void* context) {
    const SDL_AudioSpec target = PlayerSpec();
    // Every chunk must fit the buffer: a broken header claiming gigabytes is refused, and so is
    // a truncated wave (it stays silent).
    const std::optional<TWaveFile> wave = ReadWaveFile(data, size);
    if (!wave || !wave->ChunksFit) return 0;
    const SDL_AudioFormat format = SampleFormat(*wave);
    const size_t frame = wave->FrameBytes();
    if (format == 0 || frame == 0 || wave->Channels > 255 || wave->Rate > uint32_t(INT32_MAX) ||
        wave->SampleBytes > size_t(INT32_MAX))
        return 0;
    // Whole frames of the file's format only.
    const size_t length = wave->SampleBytes - wave->SampleBytes % frame;
    size_t result = 0;
    if (length > 0) {
        SDL_AudioCVT cvt;
        const int built = SDL_BuildAudioCVT(&cvt, format, Uint8(wave->Channels), int(wave->Rate),
                                            target.format, target.channels, target.freq);
        if (built == 0) {
            if (uint8_t* out = reserve(context, length)) {
                std::memcpy(out, wave->Samples, length);
                result = length;
            }
        } else if (built > 0) {
            // Converted in place, in a buffer of the size the conversion may grow to.
            if (uint8_t* work = reserve(context, length * size_t(cvt.len_mult))) {
                std::memcpy(work, wave->Samples, length);
                cvt.buf = work;
                cvt.len = int(length);
                if (SDL_ConvertAudio(&cvt) == 0) result = size_t(cvt.len_cvt);
            }
        }
    }
    // Whole sample frames only: a truncated tail must not reach the device.
    const size_t targetFrame = size_t(SDL_AUDIO_BITSIZE(target.format) / 8) * target.channels;
    return result - result % targetFrame;
}

void ThreadEnded() { SDL_TLSCleanup(); }

constexpr TAudioModule Functions = {OpenDevice, CloseDevice, StopAudio, Queue,
                                    Clear,      QueuedBytes, Decode,    ThreadEnded};

} // namespace

extern "C" __attribute__((visibility("default"))) const TAudioModule*
platterdash_audio_module(uint32_t version) {
    return version == AudioModuleVersion ? &Functions : nullptr;
}
