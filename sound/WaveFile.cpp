// The RIFF WAVE reader: one walk over the chunks, in 64-bit arithmetic so that no claimed length
// wraps an offset around, on any system's size_t.
#include "sound/WaveFile.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void PutLe32(uint8_t* p, uint64_t value) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(value >> (8 * i));
}

} // namespace

std::optional<TWaveFile> ReadWaveFile(const uint8_t* data, size_t size) {
    if (data == nullptr || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    TWaveFile wave;
    bool haveFormat = false, haveData = false;
    wave.ChunksFit = true;
    const uint64_t end = size;
    uint64_t at = 12;
    while (at + 8 <= end) {
        const uint8_t* chunk = data + at;
        const uint64_t length = Le32(chunk + 4);
        const uint64_t body = at + 8;
        const uint64_t available = std::min(length, end - body);
        if (length > end - body) wave.ChunksFit = false;
        // After the first data chunk, only whether the later chunks fit is still to be learnt.
        if (haveData) {
        } else if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            wave.Encoding = Le16(chunk + 8);
            wave.Channels = Le16(chunk + 10);
            wave.Rate = Le32(chunk + 12);
            wave.Bits = Le16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk before any format chunk: the file is no wave.
            if (!haveFormat) return std::nullopt;
            wave.Samples = chunk + 8;
            wave.SampleBytes = size_t(available);
            haveData = true;
        }
        at = body + length + (length & 1);
    }
    if (!haveData) return std::nullopt;
    return wave;
}

std::vector<uint8_t> FittedWaveFile(const uint8_t* data, size_t size) {
    const std::optional<TWaveFile> wave = ReadWaveFile(data, size);
    if (!wave) return {};
    const size_t end = size_t(wave->Samples - data) + wave->SampleBytes;
    std::vector<uint8_t> fitted(data, data + end);
    // The data chunk's header stands right before its samples; the header's length counts all
    // that follows its first 8 bytes.
    PutLe32(fitted.data() + (wave->Samples - data) - 4, wave->SampleBytes);
    PutLe32(fitted.data() + 4, end - 8);
    return fitted;
}
