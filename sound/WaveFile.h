// The one reader of RIFF WAVE files, for every system's player and the sound module: it walks
// the chunks once and tells the format and where the samples are, decoding nothing. Plain C++
// without Qt, so that the sound module, which links nothing of the game, compiles it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct TWaveFile {
    // The format chunk's encoding: 1 integer PCM, 3 IEEE float; anything else as the file says.
    uint16_t Encoding = 0;
    uint16_t Channels = 0;
    // Frames a second.
    uint32_t Rate = 0;
    // Bits a sample.
    uint16_t Bits = 0;
    // The first data chunk's bytes that the buffer holds, inside the buffer read: fewer than the
    // chunk claims in a truncated file.
    const uint8_t* Samples = nullptr;
    size_t SampleBytes = 0;
    // Whether every chunk claims no more bytes than the buffer holds: a player that allocates
    // what a chunk claims refuses a file where one does not (a broken header may claim 4 GiB).
    bool ChunksFit = false;

    // Bytes a frame: a sample of each channel; 0 for a format of less than a byte a sample.
    size_t FrameBytes() const { return size_t(Channels) * (Bits / 8); }
};

// The layout of the wave file in `data`, which must outlive the result: a "RIFF" ... "WAVE"
// header, a format chunk of at least 16 bytes and, after it, a data chunk. Nothing for anything
// else; chunks are walked to the end of the buffer (their lengths padded to even ones).
std::optional<TWaveFile> ReadWaveFile(const uint8_t* data, size_t size);

// A copy of the wave file in `data` that claims no byte it does not hold: everything up to the
// end of its first data chunk's samples, the data chunk's and the header's lengths set to what
// the copy holds (chunks after the samples left out). For a player that reads the file as its
// header says (PlaySound), which so never reads past its end; empty for what is no wave.
std::vector<uint8_t> FittedWaveFile(const uint8_t* data, size_t size);
