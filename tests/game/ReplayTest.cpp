// A seeded game with scripted input, drawn with the real sprite sheet: every frame it draws must
// stay the same, pixel for pixel, through any change that is meant to keep the picture. The
// fingerprints of the frames are kept in replay-frames.txt beside this file; after a change
// that is meant to alter the picture, write them anew with PLATTERDASH_RECORD_REPLAY=1.
#include "TestSupport.h"
#include "TestSystem.h"

#include "platform/Application.h"
#include "platform/Random.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// FNV-1a over the bitmap's pixels.
uint64_t Fingerprint(const QImage& image) {
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i) {
            hash ^= line[i];
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

const TGameUnit* FirstLive(TUnitKind kind) {
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        const TGameUnit* unit = GameSystem->Units.Items(i);
        if (unit->Kind == kind && unit->Alive) return unit;
    }
    return nullptr;
}

QString ReplayFile() { return SourceDir() + QStringLiteral("tests/game/replay-frames.txt"); }

} // namespace

TEST(ReplayTest, ASeededGameDrawsTheSameFrames) {
    TGameWorld world;
    ASSERT_TRUE(
        world.Sprites.LoadSheet(QImage(QStringLiteral(":/sprites/Sprites.xpm")), SpriteCount));
    Application->SetTitle(QStringLiteral("Platterdash"));
    RandSeed(20261217);
    std::vector<std::string> frames;
    std::vector<bool> banners; // whether each frame shows a banner's text
    auto step = [&](const char* what) {
        GameSystem->Step();
        frames.push_back(std::string(what) + " " +
                         std::to_string(Fingerprint(GameScreen->Bitmap.Image())));
        banners.push_back(GameSystem->Mode != gmPlaying);
    };

    GameSystem->SetMode(gmTitle);
    step("title");
    GameSystem->KeyPress(vkSpace);
    step("ready");
    GameSystem->Options.ForkCount = 4;
    GameSystem->Click(192, 300);
    step("table");
    // Dishes taken, bare table missed (marks and new forks), then a fork clicked.
    for (int i = 1; i <= 240; ++i) {
        if (i % 9 == 0) {
            const TGameUnit* dish = FirstLive(ukDish);
            ASSERT_NE(dish, nullptr);
            GameSystem->Click((dish->Bounds.Left + dish->Bounds.Right) / 2,
                              (dish->Bounds.Top + dish->Bounds.Bottom) / 2);
        } else if (i % 13 == 0) {
            GameSystem->Click(10 + (i * 37) % 360, 10 + (i * 53) % 300);
        }
        step("game");
        if (GameSystem->Mode != gmPlaying) break;
    }
    if (GameSystem->Mode == gmPlaying) {
        const TGameUnit* fork = FirstLive(ukFork);
        ASSERT_NE(fork, nullptr);
        GameSystem->Click(std::clamp((fork->Bounds.Left + fork->Bounds.Right) / 2, 0, 383),
                          std::clamp((fork->Bounds.Top + fork->Bounds.Bottom) / 2, 0, 319));
    }
    step("result");
    // A second game that ends with the high score standing.
    GameSystem->KeyPress(vkReturn);
    step("ready");
    GameSystem->Click(10, 10);
    for (int i = 0; i < 20; ++i) step("game");
    GameSystem->SetMode(gmGameOver);
    step("result");

    std::string text;
    for (const std::string& frame : frames) text += frame + "\n";
    if (qEnvironmentVariableIsSet("PLATTERDASH_RECORD_REPLAY")) {
        QFile file(ReplayFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.c_str());
        GTEST_SKIP() << "recorded " << frames.size() << " frames";
    }
    QFile file(ReplayFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no recorded frames";
    const std::string expected = file.readAll().toStdString();
    // Compared line by line, so that a failure names the first frame that differs.
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = expected.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(expected.substr(at, end - at));
    ASSERT_EQ(lines.size(), frames.size());
    // Where text is drawn otherwise, the frames without a banner still hold.
    const std::optional<std::string> otherText = Unsupported(sfRecordedText);
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!otherText || !banners[i]) {
            ASSERT_EQ(frames[i], lines[i]) << "frame " << i;
        }
    }
    if (otherText) GTEST_SKIP() << "the frames with a banner left out: " << *otherText;
}
