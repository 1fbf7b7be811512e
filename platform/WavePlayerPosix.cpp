// The wave player: a thread of its own opens and closes the audio device, which can take as
// long as the sound server needs, so that no caller ever waits for it. The device itself, and
// decoding, are the sound module's (platform/audio): SDL is mapped into the process only when
// the first device opens or the first wave is decoded.
#include "platform/WavePlayer.h"

#include "platform/Application.h"
#include "platform/audio/AudioModule.h"

#include <QFile>
#include <QLibrary>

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
// someone else could put a library of theirs on. Loaded once, by whichever thread needs it
// first, and kept until the process ends.
class TSoundModule {
public:
    // Asks Qt for the executable's folder, which only the callers' thread may do: built at
    // the first call of the player, never on its worker.
    TSoundModule()
        : FFile(TApplication::ExeDir() + QLatin1String(WavePlayer::SoundModuleFileName)) {}

    // The module's functions; null when it cannot be loaded, which is said once on standard
    // error: the game then plays without sound.
    const TAudioModule* Get() {
        std::call_once(FLoaded, [this] { Load(); });
        return FFunctions;
    }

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
    }

    const QString FFile;
    QLibrary* FLibrary = nullptr; // kept, never deleted, so that nothing unloads the module
    std::once_flag FLoaded;
    const TAudioModule* FFunctions = nullptr;
};

TSoundModule& Module() {
    static TSoundModule module;
    return module;
}

// The device and the thread that opens and closes it. The device id is published under the
// lock only once the device is open, and taken back under the lock before it is closed, so
// the callers' queue calls never meet a device that is being opened or closed. A device is
// open only while the module is loaded; FSound is set before the first one is.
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
        if (FDevice != 0) FSound->Clear(FDevice);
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
        if (FDevice != 0) FSound->Clear(FDevice);
    }

    uint32_t QueuedBytes() {
        std::lock_guard lock(FMutex);
        return QueuedLocked();
    }

private:
    uint32_t QueuedLocked() const {
        return uint32_t(FPending.size()) + (FDevice != 0 ? FSound->QueuedBytes(FDevice) : 0);
    }

    bool QueueLocked(const std::vector<uint8_t>& pcm) {
        return FSound->Queue(FDevice, pcm.data(), uint32_t(pcm.size())) != 0;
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
                // The module (and SDL with it) is loaded here, the first time a device is
                // wanted, off the caller's thread.
                const TAudioModule* sound = Module().Get();
                const uint32_t device = sound != nullptr ? sound->OpenDevice() : 0;
                lock.lock();
                FSound = sound;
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
            const uint32_t device = FDevice;
            FDevice = 0;
            lock.unlock();
            // The whole subsystem goes with the device: the sound server's connection and
            // SDL's own threads would otherwise stay awake.
            if (device != 0) FSound->CloseDevice(device);
            lock.lock();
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
    bool FWantOpen = false; // open, or to be opened by the worker
    std::optional<TClock::time_point> FCloseAt;
    TClock::duration FGrace{};
    const TAudioModule* FSound = nullptr; // the module, once the worker has loaded it
    uint32_t FDevice = 0;                 // set only while open
    std::vector<uint8_t> FPending;        // a sound waiting for the device to open
};

TAudioDevice& Audio() {
    static TAudioDevice device;
    return device;
}

} // namespace

namespace WavePlayer {

// Named by the build, as the system names a module.
const char* const SoundModuleFileName = PLATTERDASH_AUDIO_MODULE;

std::vector<uint8_t> Decode(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    const TAudioModule* sound = Module().Get();
    if (sound == nullptr) return out;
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
    out.resize(sound->Decode(data, size, reserve, &out));
    return out;
}

void Open() { Audio().Open(); }

void CloseWhenQuiet(uint32_t graceMs) { Audio().CloseWhenQuiet(graceMs); }

bool IsOpen() { return Audio().IsOpen(); }

bool Play(const uint8_t* data, size_t size) { return Audio().Play(Decode(data, size)); }

void Stop() { Audio().Stop(); }

uint32_t QueuedBytes() { return Audio().QueuedBytes(); }

} // namespace WavePlayer
