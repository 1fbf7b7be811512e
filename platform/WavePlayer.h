// Background playback of complete RIFF WAVE files held in memory, one sound at a time, on an
// audio device that is open only while sounds may be wanted. One file a system implements it:
// on POSIX systems (WavePlayerPosix.cpp) the sound module that does the work
// (libplatterdash_audio.so beside the executable) is loaded on first use, and without it every
// call is silent and standard error says so once; on Windows (WavePlayerWindows.cpp) the
// multimedia library's PlaySound plays the file from memory, and the system keeps the device,
// so opening and closing do nothing and nothing is ever queued.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace WavePlayer {

// The sound module's file name beside the executable (libplatterdash_audio.so); POSIX only.
extern const char* const SoundModuleFileName;

// Starts opening the audio device on a thread of its own, which loads the sound module the
// first time, and returns at once; nothing when it is open or opening already. Cancels a close that
// CloseWhenQuiet asked for. Falls back to SDL's silent "dummy" driver when no device opens.
void Open();

// Closes the device once what is queued has played and `graceMs` more have passed without a
// Play or Open; returns at once. An open device is fed silence and wakes the machine for as
// long as it stays open, so callers close it whenever no sound can be wanted for a while.
void CloseWhenQuiet(uint32_t graceMs);

// Whether the device is open now (false while it is still opening).
bool IsOpen();

// Cuts off whatever is playing, then starts the wave file in `data` in the background and
// returns at once. The data is decoded and copied, so the caller may free it afterwards.
// Null, empty or undecodable data plays nothing (the cut-off still happens); returns whether
// a sound was started. A device that is not open yet is opened in the background and the sound
// starts as soon as it is.
bool Play(const uint8_t* data, size_t size);

// Stops whatever is playing or waiting for the device.
void Stop();

// Bytes of decoded audio still waiting to be played, including a sound waiting for the device
// to open; 0 when silent.
uint32_t QueuedBytes();

// Decodes a complete RIFF WAVE file into the player's own format (16-bit stereo at 44.1 kHz,
// whole frames only); empty for data that is no playable wave. Needs no audio device, but
// loads the sound module on the caller's thread if nothing has yet.
std::vector<uint8_t> Decode(const uint8_t* data, size_t size);

} // namespace WavePlayer
