// The C interface of the sound module, libplatterdash_audio.so: everything that calls SDL lives
// there, so that the program maps SDL and the libraries it pulls in only once a game wants the
// audio device. The wave player loads it beside the executable.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Raised at every change of TAudioModule; a module built for another version is not used.
constexpr uint32_t AudioModuleVersion = 2;

// The module's functions. The device plays the player's format: 16-bit stereo at 44.1 kHz.
struct TAudioModule {
    // Opens the default device, starting SDL's audio subsystem first when it is not up, and
    // falls back to SDL's silent "dummy" driver when no device opens; 0 when not even that
    // opens, and the subsystem is down again then.
    uint32_t (*OpenDevice)();
    // Closes the device and its thread. The subsystem stays up, so that the next OpenDevice
    // only opens a device.
    void (*CloseDevice)(uint32_t device);
    // Quits the audio subsystem when it is up, so that neither the sound server's connection
    // nor SDL's own threads stay.
    void (*StopAudio)();
    // Appends `bytes` of the player's format to the device's queue and lets it play; 0 when
    // SDL refused them.
    int (*Queue)(uint32_t device, const uint8_t* pcm, uint32_t bytes);
    // Drops what is queued: cuts off what plays.
    void (*Clear)(uint32_t device);
    uint32_t (*QueuedBytes)(uint32_t device);
    // Decodes a complete RIFF WAVE file into the player's format, whole frames only. Asks
    // `reserve` once for a buffer of the bytes it needs to work in (it returns null when it
    // cannot give them) and returns how many of those bytes hold the result; 0 for data that is
    // no playable wave. Needs no audio device.
    size_t (*Decode)(const uint8_t* data, size_t size,
                     uint8_t* (*reserve)(void* context, size_t bytes), void* context);
    // Frees what SDL keeps for the calling thread; a thread that called SDL calls this as it
    // ends.
    void (*ThreadEnded)();
};

// The module's one exported symbol: its functions, or null when `version` is not its own.
const TAudioModule* platterdash_audio_module(uint32_t version);
constexpr const char* AudioModuleEntry = "platterdash_audio_module";
using TAudioModuleEntry = const TAudioModule* (*)(uint32_t version);

} // extern "C"
