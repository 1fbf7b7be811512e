// The sound module as the POSIX wave player loads it: from beside the executable, once, on the
// thread that first wants it, and the decoding through it.
#pragma once

#include "platform/Application.h"
#include "sound/WavePlayer.h"
#include "sound/module/AudioModule.h"

#include <QFile>
#include <QLibrary>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <new>
#include <vector>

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
inline std::vector<uint8_t> DecodeWith(const TAudioModule& sound, const uint8_t* data,
                                       size_t size) {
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

inline TSoundModule& Module() {
    static TSoundModule module;
    return module;
}
