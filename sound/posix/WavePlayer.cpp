// The wave player: a thread of its own loads the sound module, starts and stops SDL's audio
// subsystem and opens and closes the audio device, any of which can take as long as the sound
// server needs, so that no caller ever waits for it. The device itself, and decoding, are the
// sound module's (sound/module): SDL is mapped into the process only when the first device is
// wanted.
#include "sound/WavePlayer.h"

#include "platform/Application.h"
#include "sound/module/AudioModule.h"

#include <QFile>
#include <QLibrary>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// How long `bytes` of the player's format take to play.
TClock::duration PlayingTime(uint32_t bytes) {
    constexpr uint32_t BytesPerSecond = 44100 * 2 * 2;
    return std::chrono::milliseconds(uint64_t(bytes) * 1000 / BytesPerSecond + 1);
}

// The sound module, looked for beside the executable only: never through a search path that
// someone else could put a library of theirs on. Loaded once, by the player's thread, and kept
// until the process ends.
class TSoundModule {
public:
    // Asks Qt for the executable's folder, which only the callers' thread may do: built at
    // the first call of the player, never on its worker.
    TSoundModule()
        : FFile(TApplication::ExeDir() + QLatin1String(WavePlayer::SoundModuleFileName)) {}

    // The module's functions; null when it cannot be loaded, which is said once on standard
    // error: the game then plays without sound. Loads it on the calling thread the first time.
    const TAudioModule* Get() {
        std::call_once(FLoaded, [this] { Load(); });
        return FFunctions;
    }
    // The functions once a load has succeeded, null before it and after one failed: never
    // loads, and never waits for a load in progress.
    const TAudioModule* IfLoaded() const { return FState == stLoaded ? FFunctions : nullptr; }
    bool Missing() const { return FState == stMissing; }

private:
    void Load() {
        // Never unloaded, not even at exit: the player's own teardown still calls into it, and
        // SDL may keep a thread of its own running until then.
        FLibrary = new QLibrary(FFile);
        FLibrary->setLoadHints(QLibrary::PreventUnloadHint);
        QString failure;
        if (!QFile::exists(FFile)) {
            // Said plainly: QLibrary would try other names for it and report the last one.
            failure = FFile + QLatin1String(" is missing");
        } else if (!FLibrary->load()) {
            failure = FLibrary->errorString(); // names the module, libSDL2 or what that needs
        } else {
            auto entry = reinterpret_cast<TAudioModuleEntry>(FLibrary->resolve(AudioModuleEntry));
            FFunctions = entry != nullptr ? entry(AudioModuleVersion) : nullptr;
            if (FFunctions == nullptr) failure = FFile + QLatin1String(" is of another version");
        }
        if (FFunctions == nullptr)
            std::fprintf(stderr, "Playing without sound: %s\n", qPrintable(failure));
        FState = FFunctions != nullptr ? stLoaded : stMissing;
    }

    const QString FFile;
    QLibrary* FLibrary = nullptr; // kept, never deleted, so that nothing unloads the module
    std::once_flag FLoaded;
    const TAudioModule* FFunctions = nullptr;
    enum TState { stNotYet, stLoaded, stMissing };
    std::atomic<TState> FState{stNotYet}; // published once FFunctions is final
};

// Decodes with the module's function into a buffer of our own; empty for no playable wave.
std::vector<uint8_t> DecodeWith(const TAudioModule& sound, const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    // The module decodes straight into `out`; a buffer that cannot be had decodes nothing.
    auto reserve = [](void* context, size_t bytes) -> uint8_t* {
        auto& buffer = *static_cast<std::vector<uint8_t>*>(context);
        try {
            buffer.resize(bytes);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        return buffer.data();
    };
    out.resize(sound.Decode(data, size, reserve, &out));
    return out;
}

TSoundModule& Module() {
    static TSoundModule module;
    return module;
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

    // The worker: sleeps until asked to open, or until a close falls due; never wakes while
    // there is nothing to do.
    void Run() {
        std::unique_lock lock(FMutex);
        while (!FQuit) {
            if (FWantOpen && FSound == nullptr) {
                lock.unlock();
                // The module (and SDL with it) is loaded here, the first time a device is
                // wanted, off the callers' thread.
                const TAudioModule* sound = Module().Get();
                lock.lock();
                FSound = sound;
                if (sound == nullptr) {
                    FWantOpen = false;
                    FPending.clear();
                    FPendingWave.clear();
                    continue;
                }
            }
            if (!FPendingWave.empty()) {
                // A cue that came before the module was loaded; it stays counted as waiting
                // while it is decoded, unless a cut-off drops it meanwhile.
                const std::vector<uint8_t> wave = FPendingWave;
                const uint64_t cue = FCue;
                lock.unlock();
                std::vector<uint8_t> pcm = DecodeWith(*FSound, wave.data(), wave.size());
                lock.lock();
                if (cue != FCue) continue;
                FPendingWave.clear();
                FPending = std::move(pcm);
                if (FDevice != 0 && !FPending.empty()) {
                    QueueLocked(FPending);
                    FPending.clear();
                    CloseWhenQuietLocked();
                }
                continue;
            }
            if (FWantOpen && FDevice == 0) {
                lock.unlock();
                const uint32_t device = FSound->OpenDevice();
                lock.lock();
                FDevice = device;
                FAudioUp = device != 0;
                if (device == 0) {
                    FWantOpen = false;
                    FPending.clear();
                    continue;
                }
                if (!FPending.empty()) QueueLocked(FPending);
                FPending.clear();
                CloseWhenQuietLocked();
                continue;
            }
            if (FDevice != 0 && FCloseAt && TClock::now() >= *FCloseAt) {
                if (QueuedLocked() > 0) {
                    CloseWhenQuietLocked(); // still playing: the quiet time starts at its end
                    continue;
                }
                FCloseAt.reset();
                FWantOpen = false;
                const uint32_t device = FDevice;
                FDevice = 0;
                lock.unlock();
                FSound->CloseDevice(device);
                lock.lock();
                continue;
            }
            if (FDevice == 0 && !FWantOpen && !FHeld && FAudioUp) {
                // Outside a game nothing of SDL stays up: not the sound server's connection,
                // nor a thread of SDL's own.
                FAudioUp = false;
                lock.unlock();
                FSound->StopAudio();
                lock.lock();
                continue;
            }
            if (FDevice != 0 && FCloseAt)
                FWake.wait_until(lock, *FCloseAt);
            else
                FWake.wait(lock);
        }
        // SDL keeps per-thread data (its error text) that only its own threads free by
        // themselves.
        const TAudioModule* sound = FSound;
        lock.unlock();
        if (sound != nullptr) sound->ThreadEnded();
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

TAudioDevice& Audio() {
    static TAudioDevice device;
    return device;
}

} // namespace

namespace WavePlayer {

// Named by the build, as the system names a module.
const char* const SoundModuleFileName = PLATTERDASH_AUDIO_MODULE;

void Open(uint32_t quietMs) { Audio().Open(quietMs); }

void CloseWhenQuiet(uint32_t graceMs) { Audio().CloseWhenQuiet(graceMs); }

bool IsOpen() { return Audio().IsOpen(); }

bool Play(const uint8_t* data, size_t size) {
    // Decoded here once the module is in, so that the cue is queued before Play returns;
    // before that, the worker decodes it as soon as it has loaded the module.
    if (const TAudioModule* sound = Module().IfLoaded())
        return Audio().Play(DecodeWith(*sound, data, size));
    return Audio().PlayWhenLoaded(data, size);
}

void Stop() { Audio().Stop(); }

uint32_t QueuedBytes() { return Audio().QueuedBytes(); }

} // namespace WavePlayer
