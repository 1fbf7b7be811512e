// The wave player over SDL2's audio subsystem and its queue: the device is opened with a fixed
// format, each sound is converted to that format and queued; clearing the queue cuts off. A
// thread of its own opens and closes the device, which can take as long as the sound server
// needs, so that no caller ever waits for it.
#include "platform/WavePlayer.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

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

// How long `bytes` of the player's format take to play.
TClock::duration PlayingTime(uint32_t bytes) {
    constexpr uint32_t BytesPerSecond = 44100 * 2 * 2;
    return std::chrono::milliseconds(uint64_t(bytes) * 1000 / BytesPerSecond + 1);
}

// The device and the thread that opens and closes it. The device id is published under the
// lock only once the device is open, and taken back under the lock before it is closed, so
// the callers' queue calls never meet a device that is being opened or closed.
class TAudioDevice {
public:
    ~TAudioDevice() {
        {
            std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FWake.notify_all();
        if (FWorker.joinable()) FWorker.join();
        if (FDevice != 0) SDL_CloseAudioDevice(FDevice);
        if (FInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Open() {
        std::lock_guard lock(FMutex);
        FCloseAt.reset();
        WantOpenLocked();
    }

    void CloseWhenQuiet(uint32_t graceMs) {
        std::lock_guard lock(FMutex);
        if (!FWantOpen && FDevice == 0) return;
        FGrace = std::chrono::milliseconds(graceMs);
        FCloseAt = TClock::now() + PlayingTime(QueuedLocked()) + FGrace;
        StartWorkerLocked();
        FWake.notify_all();
    }

    bool IsOpen() {
        std::lock_guard lock(FMutex);
        return FDevice != 0;
    }

    // Cuts off, then plays `pcm` (nothing when empty).
    bool Play(std::vector<uint8_t> pcm) {
        std::lock_guard lock(FMutex);
        FPending.clear();
        if (FDevice != 0) SDL_ClearQueuedAudio(FDevice);
        if (pcm.empty()) return false;
        // A close already asked for waits until this sound too has played.
        if (FCloseAt) FCloseAt = TClock::now() + PlayingTime(uint32_t(pcm.size())) + FGrace;
        if (FDevice == 0) {
            FPending = std::move(pcm);
            WantOpenLocked();
            return true;
        }
        return QueueLocked(pcm);
    }

    void Stop() {
        std::lock_guard lock(FMutex);
        FPending.clear();
        if (FDevice != 0) SDL_ClearQueuedAudio(FDevice);
    }

    uint32_t QueuedBytes() {
        std::lock_guard lock(FMutex);
        return QueuedLocked();
    }

private:
    uint32_t QueuedLocked() const {
        return uint32_t(FPending.size()) + (FDevice != 0 ? SDL_GetQueuedAudioSize(FDevice) : 0);
    }

    bool QueueLocked(const std::vector<uint8_t>& pcm) {
        if (SDL_QueueAudio(FDevice, pcm.data(), Uint32(pcm.size())) != 0) return false;
        SDL_PauseAudioDevice(FDevice, 0);
        return true;
    }

    void StartWorkerLocked() {
        if (!FWorker.joinable()) FWorker = std::thread([this] { Run(); });
    }

    void WantOpenLocked() {
        if (FWantOpen) return;
        FWantOpen = true;
        StartWorkerLocked();
        FWake.notify_all();
    }

    // The worker: sleeps until asked to open, or until a close falls due; never wakes while
    // there is nothing to do.
    void Run() {
        std::unique_lock lock(FMutex);
        while (!FQuit) {
            if (FWantOpen && FDevice == 0) {
                lock.unlock();
                const SDL_AudioDeviceID device = OpenDevice();
                lock.lock();
                FDevice = device;
                if (device == 0) FWantOpen = false;
                if (device != 0 && !FPending.empty()) QueueLocked(FPending);
                FPending.clear();
                continue;
            }
            if (!FCloseAt) {
                FWake.wait(lock);
                continue;
            }
            if (TClock::now() < *FCloseAt) {
                FWake.wait_until(lock, *FCloseAt);
                continue;
            }
            const uint32_t queued = QueuedLocked();
            if (queued > 0) {
                FCloseAt = TClock::now() + PlayingTime(queued) + FGrace;
                continue;
            }
            FCloseAt.reset();
            FWantOpen = false;
            const SDL_AudioDeviceID device = FDevice;
            FDevice = 0;
            lock.unlock();
            CloseDevice(device);
            lock.lock();
        }
        // SDL keeps per-thread data (its error text) that only its own threads free by
        // themselves.
        lock.unlock();
        SDL_TLSCleanup();
    }

    // On the worker only; 0 when no device opens, not even the silent one.
    SDL_AudioDeviceID OpenDevice() {
        // Qt owns the process's signals; SDL must not install handlers of its own.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
        }
        FInitialised = true;
        SDL_AudioSpec want = PlayerSpec();
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0) {
            // No usable device: play into the silent driver so that everything else still works.
            SDL_AudioQuit();
            if (SDL_AudioInit("dummy") == 0)
                device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        }
        return device;
    }

    // On the worker only. The whole subsystem goes with the device: the sound server's
    // connection and SDL's own threads would otherwise stay awake.
    void CloseDevice(SDL_AudioDeviceID device) {
        if (device != 0) SDL_CloseAudioDevice(device);
        if (FInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        FInitialised = false;
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::thread FWorker;
    bool FQuit = false;
    bool FWantOpen = false; // open, or to be opened by the worker
    std::optional<TClock::time_point> FCloseAt;
    TClock::duration FGrace{};
    SDL_AudioDeviceID FDevice = 0; // set only while open
    std::vector<uint8_t> FPending; // a sound waiting for the device to open
    bool FInitialised = false;     // SDL's audio subsystem; touched by the worker only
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

void Open() { Audio().Open(); }

void CloseWhenQuiet(uint32_t graceMs) { Audio().CloseWhenQuiet(graceMs); }

bool IsOpen() { return Audio().IsOpen(); }

bool Play(const uint8_t* data, size_t size) { return Audio().Play(Decode(data, size)); }

void Stop() { Audio().Stop(); }

uint32_t QueuedBytes() { return Audio().QueuedBytes(); }

} // namespace WavePlayer
