// The wave player: a thread of its own loads the sound module, starts and stops SDL's audio
// subsystem and opens and closes the audio device, any of which can take as long as the sound
// server needs, so that no caller ever waits for it. The device itself, and decoding, are the
// sound module's (sound/module): SDL is mapped into the process only when the first device is
// wanted.
#include "sound/WavePlayer.h"

#include "sound/posix/AudioDevice.h"

namespace {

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
