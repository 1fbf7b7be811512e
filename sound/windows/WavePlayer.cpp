// The wave player on Windows: the multimedia library's PlaySound, from memory, in the background.
// Windows keeps the audio device itself, so there is nothing to open or close, and PlaySound
// reads the wave file as it is: nothing is decoded here.
#include "sound/WavePlayer.h"

#include "sound/WaveFile.h"

#include <mutex>

#include <windows.h>

#include <mmsystem.h>

namespace {

// The wave file playing now: PlaySound reads this memory for as long as it plays, so it is
// replaced or freed only once playing has been stopped.
std::mutex mutex;
std::vector<uint8_t> playing;

void StopLocked() {
    // Returns once the sound has stopped and PlaySound lets go of its memory.
    ::PlaySoundW(nullptr, nullptr, 0);
}

} // namespace

namespace WavePlayer {

void Open(uint32_t) {}

void CloseWhenQuiet(uint32_t) {}

bool IsOpen() { return false; }

bool Play(const uint8_t* data, size_t size) {
    std::lock_guard lock(mutex);
    StopLocked();
    // PlaySound reads the file as its header says: a header that claims more than the file
    // holds would have it read past the end of the copy.
    playing = FittedWaveFile(data, size);
    if (playing.empty()) return false;
    // No default sound for a file that does not play: it stays silent, as elsewhere.
    return ::PlaySoundW(reinterpret_cast<LPCWSTR>(playing.data()), nullptr,
                        SND_MEMORY | SND_NODEFAULT | SND_ASYNC) != FALSE;
}

void Stop() {
    std::lock_guard lock(mutex);
    StopLocked();
}

uint32_t QueuedBytes() { return 0; }

} // namespace WavePlayer
