// Background playback of complete RIFF WAVE files held in memory, one sound at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace WavePlayer {

// Cuts off whatever is playing, then starts the wave file in `data` in the background and
// returns at once. The data is decoded and copied, so the caller may free it afterwards.
// Null, empty or undecodable data plays nothing (the cut-off still happens); returns whether
// a sound was started. Opens the audio device on first use, falling back to SDL's silent
// "dummy" driver when no device opens.
bool Play(const uint8_t* data, size_t size);

// Stops whatever is playing.
void Stop();

// Bytes of decoded audio still waiting to be played; 0 when silent.
uint32_t QueuedBytes();

// Decodes a complete RIFF WAVE file into the player's own format (16-bit stereo at 44.1 kHz,
// whole frames only); empty for data that is no playable wave. Needs no audio device.
std::vector<uint8_t> Decode(const uint8_t* data, size_t size);

} // namespace WavePlayer
