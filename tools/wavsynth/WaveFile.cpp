// The RIFF writer: a 44-byte header (RIFF, "fmt " of 16 bytes, data) and little-endian samples,
// written byte by byte so the output is the same on any host.
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The array of five is four characters and the terminating NUL, which is not written; a tag of
// another length does not compile.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WriteWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate) {
    constexpr uint32_t Channels = 1;
    constexpr uint32_t BytesPerSample = 2;
    const uint32_t dataBytes = uint32_t(samples.size()) * BytesPerSample * Channels;

    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1); // PCM
    Put16(bytes, Channels);
    Put32(bytes, uint32_t(sampleRate));
    Put32(bytes, uint32_t(sampleRate) * Channels * BytesPerSample);
    Put16(bytes, Channels * BytesPerSample);
    Put16(bytes, BytesPerSample * 8);
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (double s : samples) {
        // Scaling by 32767 keeps +1.0 within int16_t; -1.0 becomes -32767, and -32768 is never
        // produced.
        const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        Put16(bytes, uint32_t(int16_t(value)) & 0xFFFF);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing pushes out buffered bytes, so a late write error still counts. A failed open leaves
    // the stream in a failed state and also returns false.
    return bool(file.flush());
}
