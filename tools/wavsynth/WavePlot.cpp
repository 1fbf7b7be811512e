// Draws a 16-bit mono wave file as a picture (binary PPM) for checking the cues by eye: the
// min/max of the samples under each column, grid lines every 100 ms, and guides at -6 dBFS.
// Not part of the build's default targets: cmake --build <dir> --target waveplot.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The top byte is widened before the shift, since 0x80 or more shifted by 24 does not fit a signed
// int.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Pixels are rows from the top down, three bytes each in red, green, blue order, and start out
// white.
struct TPicture {
    int Width, Height;
    std::vector<uint8_t> Pixels;
    TPicture(int w, int h) : Width(w), Height(h), Pixels(size_t(w) * h * 3, 255) {}
    void Set(int x, int y, uint32_t rgb) {
        // Callers may draw past the edge: a sample of -32768 reaches y = 300, one row below the
        // picture.
        if (x < 0 || y < 0 || x >= Width || y >= Height) return;
        uint8_t* p = &Pixels[(size_t(y) * Width + x) * 3];
        p[0] = uint8_t(rgb >> 16), p[1] = uint8_t(rgb >> 8), p[2] = uint8_t(rgb);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WAVE-FILE OUTPUT.ppm\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return 1;

    int rate = 0;
    std::vector<int16_t> samples;
    // Walks the chunks after the 12-byte RIFF header, each a 4-byte tag, a 4-byte size and a body.
    // Unknown chunks are skipped.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Read32(&bytes[at + 4]);
        const uint8_t* body = &bytes[at + 8];
        if (at + 8 + size > bytes.size()) break;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) rate = int(Read32(body + 4));
        if (std::memcmp(&bytes[at], "data", 4) == 0)
            for (uint32_t i = 0; i + 1 < size; i += 2) samples.push_back(int16_t(Read16(body + i)));
        // Chunk bodies are padded to an even length, and the size field does not count the pad
        // byte.
        at += 8 + size + (size & 1);
    }
    if (rate == 0 || samples.empty()) return 1;

    const int width = 800, height = 300, mid = height / 2;
    TPicture picture(width, height);
    // A fraction on purpose: 16758 samples give 20.95 per column, and the 100 ms line at 44100 Hz
    // (sample 4410) lands on x = 210.
    const double perColumn = double(samples.size()) / width;
    for (int ms = 100; ms * rate / 1000 < int(samples.size()); ms += 100) {
        const int x = int(ms * rate / 1000 / perColumn);
        for (int y = 0; y < height; ++y) picture.Set(x, y, 0xD0D0D0);
    }
    const int guide = int(mid * 0.5012); // -6 dBFS
    for (int x = 0; x < width; ++x) {
        picture.Set(x, mid, 0xA0A0A0);
        picture.Set(x, mid - guide, 0xE08080);
        picture.Set(x, mid + guide, 0xE08080);
    }
    for (int x = 0; x < width; ++x) {
        // At least one sample per column, so a file with fewer than 800 samples repeats samples
        // instead of leaving gaps.
        const size_t from = size_t(x * perColumn),
                     to = std::max(from + 1, size_t((x + 1) * perColumn));
        // Starting both at 0 makes every bar touch the middle line, even where the samples all
        // have one sign.
        int low = 0, high = 0;
        for (size_t i = from; i < to && i < samples.size(); ++i)
            low = std::min<int>(low, samples[i]), high = std::max<int>(high, samples[i]);
        // y grows downwards, so the highest sample gives the top of the bar.
        for (int y = mid - high * mid / 32768; y <= mid - low * mid / 32768; ++y)
            picture.Set(x, y, 0x2050A0);
    }

    std::ofstream out(argv[2], std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.Pixels.data()),
              std::streamsize(picture.Pixels.size()));
    return out ? 0 : 1;
}
