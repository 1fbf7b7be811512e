// The wave reader every player decodes from: the format and the samples of well-formed files,
// what a truncated or lying header leaves, and nothing for what is no wave.
#include "TestSupport.h"

#include "sound/WaveFile.h"

#include <gtest/gtest.h>

namespace {

std::optional<TWaveFile> Read(const QByteArray& bytes) {
    return ReadWaveFile(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

} // namespace

TEST(WaveFileTest, ReadsTheFormatAndFindsTheSamples) {
    QByteArray bytes = MakeWave(1000, 10);
    bytes.append("LIST", 4).append("\x03\0\0\0abc\0", 8); // an odd chunk after the data, padded
    const auto wave = Read(bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Encoding, 1);
    EXPECT_EQ(wave->Channels, 1);
    EXPECT_EQ(wave->Rate, 44100u);
    EXPECT_EQ(wave->Bits, 16);
    EXPECT_EQ(wave->FrameBytes(), 2u);
    EXPECT_EQ(wave->Samples, reinterpret_cast<const uint8_t*>(bytes.constData()) + 44);
    EXPECT_EQ(wave->SampleBytes, 20u);
    EXPECT_TRUE(wave->ChunksFit);
}

TEST(WaveFileTest, TruncatedOrLyingChunksKeepWhatTheBufferHolds) {
    const QByteArray good = MakeWave(1000, 10);
    QByteArray huge = good;
    huge[43] = char(0xFC); // the data chunk claims almost 4 GiB
    QByteArray lyingTail = good;
    lyingTail.append("junk", 4).append("\xff\xff\xff\x7f", 4); // a later chunk claims 2 GiB
    const struct {
        const char* Name;
        QByteArray Bytes;
        size_t SampleBytes;
        bool ChunksFit;
    } cases[] = {
        {"cut in the samples", good.left(49), 5, false},
        {"data claims 4 GiB", huge, 20, false},
        {"a later chunk claims 2 GiB", lyingTail, 20, false},
    };
    for (const auto& c : cases) {
        const auto wave = Read(c.Bytes);
        ASSERT_TRUE(wave) << c.Name;
        EXPECT_EQ(wave->SampleBytes, c.SampleBytes) << c.Name;
        EXPECT_EQ(wave->ChunksFit, c.ChunksFit) << c.Name;
    }
}

TEST(WaveFileTest, NothingForWhatIsNoWave) {
    const QByteArray good = MakeWave(1000, 10);
    QByteArray notWave = good;
    notWave[8] = 'X';
    // The data chunk first, the format chunk after it.
    const QByteArray dataFirst = good.left(12) + good.mid(36) + good.mid(12, 24);
    QByteArray shortFormat = good;
    shortFormat[16] = 14; // a format chunk of 14 bytes
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("garbage, not a wave file at all")},
        {"no WAVE", notWave},
        {"cut in the header", good.left(30)},
        {"no data chunk", good.left(36)},
        {"data before the format", dataFirst},
        {"a format chunk too short", shortFormat},
    };
    for (const auto& c : cases) EXPECT_FALSE(Read(c.Bytes)) << c.Name;
    EXPECT_FALSE(ReadWaveFile(nullptr, 100));
}

// What a player that trusts the header (PlaySound) is handed: the bytes up to the samples' end,
// every length telling what the copy holds, so that reading it as it says stays inside it.
TEST(WaveFileTest, AFittedCopyClaimsNoByteItLacks) {
    const QByteArray good = MakeWave(1000, 10);
    QByteArray huge = good;
    huge[43] = char(0xFC); // the data chunk claims almost 4 GiB
    QByteArray tail = good;
    tail.append("junk", 4).append("\xff\xff\xff\x7f", 4); // a later chunk claims 2 GiB
    const struct {
        const char* Name;
        QByteArray Bytes;
        size_t Size;        // of the copy: the 44 bytes of header, then the samples held
        uint32_t DataBytes; // the data chunk's length in the copy
    } cases[] = {
        {"a whole file, as it is", good, 64, 20},
        {"cut in the samples", good.left(49), 49, 5},
        {"data claims 4 GiB", huge, 64, 20},
        {"a later chunk claims 2 GiB", tail, 64, 20},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> fitted = FittedWaveFile(
            reinterpret_cast<const uint8_t*>(c.Bytes.constData()), size_t(c.Bytes.size()));
        ASSERT_EQ(fitted.size(), c.Size) << c.Name;
        const auto le32 = [&](size_t at) {
            return uint32_t(fitted[at] | fitted[at + 1] << 8 | fitted[at + 2] << 16 |
                            uint32_t(fitted[at + 3]) << 24);
        };
        EXPECT_EQ(le32(4), c.Size - 8) << c.Name;
        EXPECT_EQ(le32(40), c.DataBytes) << c.Name;
        EXPECT_TRUE(std::equal(fitted.begin() + 44, fitted.end(),
                               reinterpret_cast<const uint8_t*>(c.Bytes.constData()) + 44))
            << c.Name;
        const auto wave = ReadWaveFile(fitted.data(), fitted.size());
        ASSERT_TRUE(wave) << c.Name;
        EXPECT_TRUE(wave->ChunksFit) << c.Name;
    }
    EXPECT_TRUE(FittedWaveFile(reinterpret_cast<const uint8_t*>("RIFF....WAVE"), 12).empty());
    EXPECT_TRUE(FittedWaveFile(nullptr, 0).empty());
}
