// The sound module over SDL2's audio subsystem and its queue: the device is opened with a fixed
// format, each sound is converted to that format and queued; clearing the queue cuts off.
// Threads and timing are the wave player's; these functions only call SDL.
#include "AudioModule.h"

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

// Whether every chunk of a RIFF file claims no more bytes than the buffer holds. SDL allocates
// a chunk's declared size before it reads it, so a broken header claiming gigabytes would cost
// that much memory; such a file is refused (a truncated wave stays silent).
bool ChunksFit(const uint8_t* data, size_t size) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    size_t at = 12;
    while (size - at >= 8) {
        const size_t length = size_t(data[at + 4]) | size_t(data[at + 5]) << 8 |
                              size_t(data[at + 6]) << 16 | size_t(data[at + 7]) << 24;
        if (length > size - at - 8) return false;
        // Chunks start on even offsets.
        at += 8 + length + (length & 1);
        if (at >= size) break;
    }
    return true;
}

size_t Decode(const uint8_t* data, size_t size, uint8_t* (*reserve)(void*, size_t), void* context) {
    const SDL_AudioSpec target = PlayerSpec();
    if (data == nullptr || size > size_t(INT32_MAX) || !ChunksFit(data, size)) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (rw == nullptr) return 0;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) return 0;
    size_t result = 0;
    if (length > 0) {
        SDL_AudioCVT cvt;
        int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, target.format,
                                      target.channels, target.freq);
        if (built == 0) {
            if (uint8_t* out = reserve(context, length)) {
                std::memcpy(out, buffer, length);
                result = length;
            }
        } else if (built > 0) {
            // Converted in place, in a buffer of the size the conversion may grow to.
            if (uint8_t* work = reserve(context, size_t(length) * size_t(cvt.len_mult))) {
                std::memcpy(work, buffer, length);
                cvt.buf = work;
                cvt.len = int(length);
                if (SDL_ConvertAudio(&cvt) == 0) result = size_t(cvt.len_cvt);
            }
        }
    }
    SDL_FreeWAV(buffer);
    // Whole sample frames only: a truncated tail must not reach the device.
    const size_t frame = size_t(SDL_AUDIO_BITSIZE(target.format) / 8) * target.channels;
    return result - result % frame;
}

void ThreadEnded() { SDL_TLSCleanup(); }

constexpr TAudioModule Functions = {OpenDevice, CloseDevice, StopAudio, Queue,
                                    Clear,      QueuedBytes, Decode,    ThreadEnded};

} // namespace

extern "C" __attribute__((visibility("default"))) const TAudioModule*
platterdash_audio_module(uint32_t version) {
    return version == AudioModuleVersion ? &Functions : nullptr;
}
