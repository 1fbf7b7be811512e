// The wave player over SDL2's audio subsystem and its queue: the device is opened once with a
// fixed format, each sound is converted to that format and queued; clearing the queue cuts off.
#include "platform/WavePlayer.h"

#include <SDL.h>

#include <cstring>
#include <vector>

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

class TAudioDevice {
public:
    ~TAudioDevice() {
        if (FDevice != 0) SDL_CloseAudioDevice(FDevice);
        if (FInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The open device, or 0 when none could be opened; tries only once per run.
    SDL_AudioDeviceID Device() {
        if (!FTried) Open();
        return FDevice;
    }
    // The device if one is open already; never opens it, since there is nothing to stop or
    // count before the first sound.
    SDL_AudioDeviceID OpenDevice() const { return FDevice; }

private:
    void Open() {
        FTried = true;
        // Qt owns the process's signals; SDL must not install handlers of its own.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        }
        FInitialised = true;
        SDL_AudioSpec want = PlayerSpec();
        FDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (FDevice == 0) {
            // No usable device: play into the silent driver so that everything else still works.
            SDL_AudioQuit();
            if (SDL_AudioInit("dummy") == 0)
                FDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        }
    }

    bool FTried = false;
    bool FInitialised = false;
    SDL_AudioDeviceID FDevice = 0;
};

TAudioDevice& Audio() {
    static TAudioDevice device;
    return device;
}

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

} // namespace

namespace WavePlayer {

std::vector<uint8_t> Decode(const uint8_t* data, size_t size) {
    const SDL_AudioSpec target = PlayerSpec();
    std::vector<uint8_t> out;
    if (data == nullptr || size > size_t(INT32_MAX) || !ChunksFit(data, size)) return out;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (rw == nullptr) return out;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) return out;
    if (length > 0) {
        SDL_AudioCVT cvt;
        int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, target.format,
                                      target.channels, target.freq);
        if (built == 0) {
            out.assign(buffer, buffer + length);
        } else if (built > 0) {
            std::vector<uint8_t> work(size_t(length) * size_t(cvt.len_mult));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = int(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                work.resize(size_t(cvt.len_cvt));
                out = std::move(work);
            }
        }
    }
    SDL_FreeWAV(buffer);
    // Whole sample frames only: a truncated tail must not reach the device.
    int frame = int(SDL_AUDIO_BITSIZE(target.format) / 8) * target.channels;
    if (frame > 0) out.resize(out.size() - out.size() % size_t(frame));
    return out;
}

bool Play(const uint8_t* data, size_t size) {
    SDL_AudioDeviceID device = Audio().Device();
    if (device == 0) return false;
    SDL_ClearQueuedAudio(device);
    std::vector<uint8_t> pcm = Decode(data, size);
    if (pcm.empty()) return false;
    if (SDL_QueueAudio(device, pcm.data(), Uint32(pcm.size())) != 0) return false;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void Stop() {
    SDL_AudioDeviceID device = Audio().OpenDevice();
    if (device != 0) SDL_ClearQueuedAudio(device);
}

uint32_t QueuedBytes() {
    SDL_AudioDeviceID device = Audio().OpenDevice();
    return device != 0 ? SDL_GetQueuedAudioSize(device) : 0;
}

} // namespace WavePlayer
