// The three shipped sound cues: well-formed 16-bit mono PCM, short, clean at both ends, never
// clipped, and accepted by the wave player's decoder the game plays them with.
#include "TestSupport.h"
#include "TestSystem.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks each cue from its raw bytes up to the game's own decoder. ReadCue fetches the file, and
// ParseWave turns it into a TWave holding header fields and samples, or a reason in Error. Each
// test asserts that Error is empty before it relies on the other fields, because a failed parse
// leaves them at zero. The parameterised tests cover header and duration, loudness, and decoded
// length; the last test damages a good file to show that ParseWave refuses it.
struct TWave {
    std::string Error; // empty when the file parsed
    uint16_t Format = 0, Channels = 0, BitsPerSample = 0, BlockAlign = 0;
    uint32_t SampleRate = 0, ByteRate = 0;
    std::vector<int16_t> Samples;
};

// Little-endian: 44 AC 00 00 gives 0x44 + 0xAC00 = 44100. The top byte is widened before its
// shift, since 0x80 or more moved up 24 bits would overflow a signed int. The caller makes sure
// four bytes are readable.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

TWave Failed(const char* why) {
    TWave wave;
    wave.Error = why;
    return wave;
}

// Walks the RIFF chunks the way a strict reader would: the sizes must add up to the file.
TWave ParseWave(const QByteArray& file) {
    TWave wave;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.constData());
    const size_t size = size_t(file.size());
    // The length test comes first so that memcmp cannot read past a short or empty array.
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return Failed("no RIFF WAVE header");
    // The RIFF size leaves out its own 8-byte header, so a 44-byte file must state 36.
    if (Read32(bytes + 4) != size - 8) return Failed("RIFF size does not match the file");
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at < size;) {
        if (at + 8 > size) return Failed("truncated chunk header");
        const uint32_t length = Read32(bytes + at + 4);
        const uint8_t* body = bytes + at + 8;
        // Written as a subtraction, which cannot wrap because the check above proved at + 8 <=
        // size; a huge length could wrap a sum.
        if (length > size - at - 8) return Failed("chunk runs past the end");
        // A longer fmt chunk passes with its extra bytes skipped; a shorter one is ignored, so a
        // data chunk after it fails as "data before fmt".
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
            wave.Format = Read16(body);
            wave.Channels = Read16(body + 2);
            wave.SampleRate = Read32(body + 4);
            wave.ByteRate = Read32(body + 8);
            wave.BlockAlign = Read16(body + 12);
            wave.BitsPerSample = Read16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (!haveFormat) return Failed("data before fmt");
            if (length % 2 != 0) return Failed("odd data length");
            for (uint32_t i = 0; i < length; i += 2)
                wave.Samples.push_back(int16_t(Read16(body + i)));
            haveData = true;
        }
        // Chunks are padded to an even length: a 5-byte body advances by 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    if (!haveFormat || !haveData) wave.Error = "fmt or data chunk missing";
    return wave;
}

// Peak of the half-open range [from, to) relative to full scale: 16384 gives about -6.02 dB.
// Samples are widened to int so that -32768 has a positive counterpart, and silence returns -200
// because log10(0) is not finite.
double PeakDb(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak == 0 ? -200.0 : 20.0 * std::log10(peak / 32768.0);
}

QByteArray ReadCue(const char* name) {
    QFile file(BinaryDir() + "Sound/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShippedWave : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedWave, IsShortMonoSixteenBitPcm) {
    const QByteArray file = ReadCue(GetParam());
    ASSERT_FALSE(file.isEmpty()) << "missing or empty: Sound/" << GetParam();
    const TWave wave = ParseWave(file);
    ASSERT_EQ(wave.Error, "");
    EXPECT_EQ(wave.Format, 1) << "not plain PCM";
    EXPECT_EQ(wave.Channels, 1);
    EXPECT_EQ(wave.BitsPerSample, 16);
    EXPECT_TRUE(wave.SampleRate == 44100 || wave.SampleRate == 22050) << wave.SampleRate;
    EXPECT_EQ(wave.BlockAlign, 2);
    EXPECT_EQ(wave.ByteRate, wave.SampleRate * 2);
    const double seconds = double(wave.Samples.size()) / wave.SampleRate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.0);
}

// A cue that starts or stops away from zero clicks; one that reaches full scale distorts.
TEST_P(ShippedWave, FadesInAndOutAndStaysBelowMinusSixDb) {
    const TWave wave = ParseWave(ReadCue(GetParam()));
    ASSERT_EQ(wave.Error, "");
    // Also keeps front(), back() and the subtraction below valid: a millisecond is 44 samples at
    // 44100 Hz and 22 at 22050.
    ASSERT_GT(wave.Samples.size(), 1000u);
    const std::vector<int16_t>& s = wave.Samples;
    const size_t millisecond = wave.SampleRate / 1000;
    EXPECT_LE(std::abs(int(s.front())), 16);
    EXPECT_LE(std::abs(int(s.back())), 16);
    EXPECT_LT(PeakDb(s, 0, millisecond), -30.0) << "first millisecond too loud";
    EXPECT_LT(PeakDb(s, s.size() - millisecond, s.size()), -30.0) << "last millisecond too loud";
    const double peak = PeakDb(s, 0, s.size());
    EXPECT_LE(peak, -6.0);
    EXPECT_GT(peak, -24.0) << "barely audible";
}

// Through the sound module, as the game plays it: every sample reaches the device's format
// (16-bit stereo at 44.1 kHz, 4 bytes a frame).
TEST_P(ShippedWave, DecodesForTheDevice) {
    if (const auto why = Unsupported(sfDecodedWaves)) GTEST_SKIP() << *why;
    const QByteArray file = ReadCue(GetParam());
    const TWave wave = ParseWave(file);
    ASSERT_EQ(wave.Error, "");
    const std::vector<uint8_t> decoded =
        DecodeAsThePlayer(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()));
    // Resampling keeps the duration, so 10000 samples at 22050 Hz should give 20000 frames, or
    // 80000 bytes, within 1 percent.
    const double frames = double(wave.Samples.size()) * 44100 / wave.SampleRate;
    EXPECT_NEAR(double(decoded.size()) / 4, frames, frames / 100);
}

INSTANTIATE_TEST_SUITE_P(Cues, ShippedWave,
                         ::testing::Values("Score.wav", "Miss.wav", "GameOver.wav"),
                         [](const auto& test) {
                             // GoogleTest names may not contain a dot, so "Score.wav" becomes
                             // "Score".
                             std::string name = test.param;
                             return name.substr(0, name.find('.'));
                         });

// The checks above must reject what they claim to reject, or they prove nothing.
TEST(WaveParser, RejectsDamagedFiles) {
    QByteArray good = ReadCue("Miss.wav");
    ASSERT_EQ(ParseWave(good).Error, "");

    // The header still states the old size, so the RIFF size check rejects this one.
    QByteArray truncated = good.left(good.size() - 10);
    EXPECT_NE(ParseWave(truncated).Error, "");

    QByteArray notRiff = good;
    notRiff[0] = 'X';
    EXPECT_NE(ParseWave(notRiff).Error, "");

    // With a 16-byte fmt chunk first, 36 bytes are 12 of header and 24 of fmt. The size is patched
    // to 36 - 8 = 28 so that only the missing data chunk can cause the refusal.
    QByteArray noData = good.left(36);
    noData[4] = 28, noData[5] = 0, noData[6] = 0, noData[7] = 0;
    EXPECT_NE(ParseWave(noData).Error, "");
}

} // namespace
