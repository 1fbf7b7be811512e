// The POSIX wave player's audio device and the worker thread that loads the module, opens and
// closes the device and starts and stops SDL's audio subsystem, one named step at a time.
#pragma once

#include "sound/posix/SoundModule.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using TClock = std::chrono::steady_clock;

// How long `bytes` of the player's format take to play.
inline TClock::duration PlayingTime(uint32_t bytes) {
    constexpr uint32_t BytesPerSecond = 44100 * 2 * 2;
    return std::chrono::milliseconds(uint64_t(bytes) * 1000 / BytesPerSecond + 1);
}

// The device and the thread that opens and closes it. The device id is published under the
// lock only once the device is open, and taken back under the lock before it is closed, so
// the callers' queue calls never meet a device that is being opened or closed. A device is
// open only while the module is loaded; FSound is set before the first one is. Only the worker
// calls the module's OpenDevice, CloseDevice and StopAudio.
class TAudioDevice {
public:
    TAudioDevice() { Module(); } // the module's file is known before the worker starts

    ~TAudioDevice() {
        {
            std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FWake.notify_all();
        if (FWorker.joinable()) FWorker.join();
        if (FDevice != 0) FSound->CloseDevice(FDevice);
        if (FAudioUp) FSound->StopAudio();
    }

    void Open(uint32_t quietMs) {
        std::lock_guard lock(FMutex);
        FHeld = true;
        FQuiet = std::chrono::milliseconds(quietMs);
        if (FDevice != 0)
            CloseWhenQuietLocked();
        else
            WantOpenLocked();
    }

    void CloseWhenQuiet(uint32_t graceMs) {
        std::lock_guard lock(FMutex);
        const bool held = FHeld;
        FHeld = false;
        FQuiet = std::chrono::milliseconds(graceMs);
        if (FDevice != 0 || FWantOpen) {
            CloseWhenQuietLocked();
        } else if (!held) {
            return;
        }
        // The worker closes the device in time, or stops the subsystem the hold kept up.
        FWake.notify_all();
    }

    bool IsOpen() {
        std::lock_guard lock(FMutex);
        return FDevice != 0;
    }

    // Cuts off, then plays `pcm` (nothing when empty).
    bool Play(std::vector<uint8_t> pcm) {
        std::lock_guard lock(FMutex);
        CutOffLocked();
        if (pcm.empty()) return false;
        if (FDevice == 0) {
            FPending = std::move(pcm);
            WantOpenLocked();
            return true;
        }
        const bool queued = QueueLocked(pcm);
        CloseWhenQuietLocked();
        return queued;
    }

    // Cuts off, then hands a copy of the wave file to the worker, which decodes and plays it
    // once it has loaded the module: no caller loads it, nor waits for it.
    bool PlayWhenLoaded(const uint8_t* data, size_t size) {
        std::lock_guard lock(FMutex);
        CutOffLocked();
        if (data == nullptr || size == 0 || Module().Missing()) return false;
        FPendingWave.assign(data, data + size);
        WantOpenLocked();
        return true;
    }

    void Stop() {
        std::lock_guard lock(FMutex);
        CutOffLocked();
    }

    uint32_t QueuedBytes() {
        std::lock_guard lock(FMutex);
        return QueuedLocked();
    }

private:
    // A wave file waiting for the module counts with its own size: about what it decodes to.
    uint32_t QueuedLocked() const {
        return uint32_t(FPending.size() + FPendingWave.size()) +
               (FDevice != 0 ? FSound->QueuedBytes(FDevice) : 0);
    }

    bool QueueLocked(const std::vector<uint8_t>& pcm) {
        return FSound->Queue(FDevice, pcm.data(), uint32_t(pcm.size())) != 0;
    }

    void CutOffLocked() {
        ++FCue;
        FPending.clear();
        FPendingWave.clear();
        if (FDevice != 0) FSound->Clear(FDevice);
    }

    // Once a quiet time was given, the device closes when what is queued has played and that
    // time has passed; without one (a Play outside a game) it stays open. The worker wakes only
    // when that moment comes sooner than the one it sleeps until.
    void CloseWhenQuietLocked() {
        if (!FQuiet) return;
        const TClock::time_point at = TClock::now() + PlayingTime(QueuedLocked()) + *FQuiet;
        const bool sooner = !FCloseAt || at < *FCloseAt;
        FCloseAt = at;
        if (sooner) FWake.notify_all();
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

    // What the worker does next, in this order of precedence.
    enum class TStep {
        Quit,          // the player is going: the thread ends
        LoadModule,    // a device is wanted and the module not yet loaded
        DecodeWaiting, // a wave file waits for the module, which is in now
        OpenDevice,    // a device is wanted and none is open
        CloseDevice,   // the quiet time has passed (or comes again: something still plays)
        StopAudio,     // nothing holds SDL's audio subsystem up any longer
        Sleep,         // nothing to do until woken, or until a close falls due
    };

    TStep NextStepLocked() const {
        if (FQuit) return TStep::Quit;
        if (FWantOpen && FSound == nullptr) return TStep::LoadModule;
        if (!FPendingWave.empty()) return TStep::DecodeWaiting;
        if (FWantOpen && FDevice == 0) return TStep::OpenDevice;
        if (FDevice != 0 && FCloseAt && TClock::now() >= *FCloseAt) return TStep::CloseDevice;
        if (FDevice == 0 && !FWantOpen && !FHeld && FAudioUp) return TStep::StopAudio;
        return TStep::Sleep;
    }

    // Runs `call` without the lock, which it holds again afterwards: the one way the worker
    // lets go of it, for the module's calls that may take as long as the sound server needs.
    template <typename TCall>
    static decltype(auto) WithoutLock(std::unique_lock<std::mutex>& lock, TCall call) {
        struct TRelock {
            std::unique_lock<std::mutex>& Lock;
            ~TRelock() { Lock.lock(); }
        } relock{lock};
        lock.unlock();
        return call();
    }

    // The worker: sleeps until asked to open, or until a close falls due; never wakes while
    // there is nothing to do.
    void Run() {
        std::unique_lock lock(FMutex);
        for (TStep step = NextStepLocked(); step != TStep::Quit; step = NextStepLocked()) {
            switch (step) {
            case TStep::LoadModule: LoadModule(lock); break;
            case TStep::DecodeWaiting: DecodeWaiting(lock); break;
            case TStep::OpenDevice: OpenDevice(lock); break;
            case TStep::CloseDevice: CloseDevice(lock); break;
            case TStep::StopAudio: StopAudio(lock); break;
            case TStep::Sleep:
                if (FDevice != 0 && FCloseAt)
                    FWake.wait_until(lock, *FCloseAt);
                else
                    FWake.wait(lock);
                break;
            case TStep::Quit: break;
            }
        }
        // SDL keeps per-thread data (its error text) that only its own threads free by
        // themselves.
        const TAudioModule* sound = FSound;
        lock.unlock();
        if (sound != nullptr) sound->ThreadEnded();
    }

    // The module (and SDL with it) is loaded here, the first time a device is wanted, off the
    // callers' thread.
    void LoadModule(std::unique_lock<std::mutex>& lock) {
        FSound = WithoutLock(lock, [] { return Module().Get(); });
        if (FSound == nullptr) {
            FWantOpen = false;
            FPending.clear();
            FPendingWave.clear();
        }
    }

    // A cue that came before the module was loaded; it stays counted as waiting while it is
    // decoded, unless a cut-off drops it meanwhile.
    void DecodeWaiting(std::unique_lock<std::mutex>& lock) {
        const std::vector<uint8_t> wave = FPendingWave;
        const uint64_t cue = FCue;
        std::vector<uint8_t> pcm =
            WithoutLock(lock, [&] { return DecodeWith(*FSound, wave.data(), wave.size()); });
        if (cue != FCue) return;
        FPendingWave.clear();
        FPending = std::move(pcm);
        if (FDevice != 0 && !FPending.empty()) {
            QueueLocked(FPending);
            FPending.clear();
            CloseWhenQuietLocked();
        }
    }

    void OpenDevice(std::unique_lock<std::mutex>& lock) {
        const uint32_t device = WithoutLock(lock, [this] { return FSound->OpenDevice(); });
        FDevice = device;
        FAudioUp = device != 0;
        if (device == 0) {
            FWantOpen = false;
            FPending.clear();
            return;
        }
        if (!FPending.empty()) QueueLocked(FPending);
        FPending.clear();
        CloseWhenQuietLocked();
    }

    void CloseDevice(std::unique_lock<std::mutex>& lock) {
        if (QueuedLocked() > 0) {
            CloseWhenQuietLocked(); // still playing: the quiet time starts at its end
            return;
        }
        FCloseAt.reset();
        FWantOpen = false;
        const uint32_t device = FDevice;
        FDevice = 0;
        WithoutLock(lock, [this, device] { FSound->CloseDevice(device); });
    }

    // Outside a game nothing of SDL stays up: not the sound server's connection, nor a thread
    // of SDL's own.
    void StopAudio(std::unique_lock<std::mutex>& lock) {
        FAudioUp = false;
        WithoutLock(lock, [this] { FSound->StopAudio(); });
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::thread FWorker;
    bool FQuit = false;
    bool FHeld = false;     // between Open and CloseWhenQuiet: the subsystem stays up
    bool FWantOpen = false; // open, or to be opened by the worker
    // How long the device stays open with nothing playing; none until Open or CloseWhenQuiet
    // gave one.
    std::optional<TClock::duration> FQuiet;
    std::optional<TClock::time_point> FCloseAt;
    const TAudioModule* FSound = nullptr; // the module, once the worker has loaded it
    uint32_t FDevice = 0;                 // set only while open
    bool FAudioUp = false;                // the worker's: SDL's audio subsystem is up
    uint64_t FCue = 0;                    // counts cut-offs, so a stale decode is dropped
    std::vector<uint8_t> FPending;        // a sound waiting for the device to open
    std::vector<uint8_t> FPendingWave;    // a wave file waiting for the module to load
};
