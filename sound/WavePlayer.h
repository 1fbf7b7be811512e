// Background playback of complete RIFF WAVE files held in memory, one sound at a time, on an
// audio device that is open only while sounds are playing or likely to come. On POSIX systems
// (posix/WavePlayer.cpp) the sound module that does the work (libplatterdash_audio.so beside
// the executable) is loaded by the player's own thread, the first time a device is wanted, and
// without it every call is silent and standard error says so once; in a web page
// (web/WavePlayer.cpp) Web Audio plays it; on Windows (windows/WavePlayer.cpp) the multimedia
// library's PlaySound plays the file from memory. The last two keep the device themselves, so
// opening and closing do nothing and nothing is queued beyond the sound playing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace WavePlayer {

// The sound module's file name beside the executable (libplatterdash_audio.so); POSIX only.
extern const char* const SoundModuleFileName;

// Sounds may be wanted from now on (a game starts): starts SDL's audio subsystem and opens the
// device on the player's thread, which loads the sound module the first time, and returns at
// once. Until CloseWhenQuiet, the device closes by itself once nothing has played for
// `quietMs`, since an open device is fed silence and wakes the machine, while the subsystem
// stays up, so that the next Play opens it again within a few milliseconds. Falls back to
// SDL's silent "dummy" driver when no device opens.
void Open(uint32_t quietMs);

// Ends what Open began: closes the device, and quits the audio subsystem, once what is queued
// has played and `graceMs` more have passed without a Play or Open; returns at once.
void CloseWhenQuiet(uint32_t graceMs);

// Whether the device is open now (false while it is still opening).
bool IsOpen();

// Cuts off whatever is playing, then starts the wave file in `data` in the background and
// returns at once. The data is decoded and copied, so the caller may free it afterwards.
// Null, empty or undecodable data plays nothing (the cut-off still happens); returns whether
// a sound was started, or handed to the player's thread to decode once it has loaded the sound
// module. A device that is not open is opened in the background and the sound starts as soon
// as it is; it closes again once the sound has played and the quiet time has passed.
bool Play(const uint8_t* data, size_t size);

// Stops whatever is playing or waiting for the device.
void Stop();

// Bytes of decoded audio still waiting to be played, including a sound waiting for the device
// to open (or a wave file waiting for the module, counted by its size); 0 when silent.
uint32_t QueuedBytes();

} // namespace WavePlayer
