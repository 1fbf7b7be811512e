// The banners: title and "Ready." cover the field, the result band keeps the last frame.
#include "TestSupport.h"
#include "TestSystem.h"

#include "game/MessageUnit.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

namespace {

class MessageUnitTest : public ::testing::Test {
protected:
    MessageUnitTest() {
        Application->SetTitle(QStringLiteral("Platterdash"));
        GameScreen->Canvas->BrushColor = 0x123456;
        GameScreen->Canvas->FillRect(GameRect);
    }
    const QImage& Picture() const { return GameScreen->Bitmap.Image(); }
    // The smallest rectangle holding the pixels that are neither of the two colours.
    TRect InkExtent(TColor a, TColor b) const {
        TRect r{1000, 1000, -1, -1};
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 384; ++x) {
                TColor c = PixelAt(Picture(), x, y);
                if (c == a || c == b) continue;
                r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                     std::max(r.Bottom, y + 1)};
            }
        return r;
    }
    // The smallest rectangle holding the pixels of one colour.
    TRect ColourExtent(TColor colour) const {
        TRect r{1000, 1000, -1, -1};
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 384; ++x)
                if (PixelAt(Picture(), x, y) == colour)
                    r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                         std::max(r.Bottom, y + 1)};
        return r;
    }
    TGameWorld World;
};

} // namespace

TEST_F(MessageUnitTest, TitleAndReadyCoverTheFieldWithCentredWhiteText) {
    // The banners' sizes in the field's font (Comic Sans MS at 17 pixels, as the tests' fonts
    // give it on Linux), and where the text stands: in the middle of the field.
    struct Case {
        TGameMode mode;
        QString text;
        int tw, th, x, y;
        int inkLeft, inkTop; // the first column and row of ink the text leaves
    };
    for (const Case& c : {Case{gmTitle, Application->Title(), 80, 19, 152, 150, 153, 153},
                          Case{gmReady, ReadyBannerText(), 46, 19, 169, 150, 170, 153}}) {
        SCOPED_TRACE(c.text.toStdString());
        GameSystem->SetMode(c.mode);
        GameSystem->Step();
        EXPECT_EQ(GameSystem->Units.Count(), 1); // drawn once, dead, gone at the next step
        EXPECT_FALSE(GameSystem->Units.Items(0)->Alive);
        EXPECT_EQ(PixelAt(Picture(), 0, 0), 0x00C000u);
        EXPECT_EQ(PixelAt(Picture(), 383, 319), 0x00C000u);

        TCanvas* canvas = GameScreen->Canvas;
        const int tw = canvas->TextWidth(c.text), th = canvas->TextHeight();
        TRect ink = InkExtent(0x00C000, 0x00C000);
        // Where the text is drawn as the tests recorded it, its box is the one stated; elsewhere
        // (another system's font) the ink stands in the middle of the field all the same.
        int x = c.x, y = c.y;
        if (!Unsupported(sfRecordedText)) {
            EXPECT_EQ(tw, c.tw);
            EXPECT_EQ(th, c.th);
            EXPECT_EQ(ink.Left, c.inkLeft) << "the text moved sideways";
            EXPECT_EQ(ink.Top, c.inkTop) << "the text moved up or down";
        } else {
            x = (ink.Left + ink.Right - tw) / 2;
            y = (ink.Top + ink.Bottom - th) / 2;
            EXPECT_NEAR(ink.Left + ink.Right, 384, 4);
            EXPECT_NEAR(ink.Top + ink.Bottom, 320, th);
        }
        // Every non-green pixel lies in the text's box, and white ink is there.
        EXPECT_GE(ink.Left, x);
        EXPECT_LE(ink.Right, x + tw + 1);
        EXPECT_GE(ink.Top, y);
        EXPECT_LE(ink.Bottom, y + th);
        // White ink, antialiased onto the green: count the pixels that are mostly white.
        int white = 0;
        for (int py = y; py < y + th; ++py)
            for (int px = x; px < x + tw; ++px) white += RedOf(PixelAt(Picture(), px, py)) > 160;
        EXPECT_GT(white, 4 * c.text.size());
        GameSystem->Step();
        EXPECT_EQ(GameSystem->Units.Count(), 0);
    }
}

TEST_F(MessageUnitTest, ResultBandKeepsTheLastFrameAndStandsBetweenItsSprites) {
    // The band's size is the text's in the field's font (Comic Sans MS at 17 pixels, as the
    // tests' fonts give it on Linux); it stands in the middle of the field.
    struct Case {
        int32_t score, high;
        int left, right;
        int tw, th, x, y;
    };
    const Case cases[] = {
        {0, 0, 18, 20, 172, 19, 106, 150},
        {7, 7, 18, 20, 169, 19, 107, 150}, // a tie counts as a high score
        {12, 5, 18, 20, 177, 19, 103, 150},
        {3, 5, 19, 21, 168, 19, 108, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        GameScreen->Canvas->BrushColor = 0x123456;
        GameScreen->Canvas->FillRect(GameRect);
        GameSystem->SetMode(gmPlaying);
        GameSystem->Units.Clear();
        GameSystem->Score = c.score;
        GameSystem->HighScore = c.high;
        GameSystem->SetMode(gmGameOver);
        World.Window.Presents = 0;
        GameSystem->Step();
        EXPECT_EQ(World.Window.Presents, 1);

        const QString text = ResultBannerText(c.score, c.score >= c.high);
        TCanvas* canvas = GameScreen->Canvas;
        const int tw = canvas->TextWidth(text), th = canvas->TextHeight();
        // The band as drawn: the light green pixels' extent. It is the text's size and stands
        // in the middle, the odd pixel of a margin to its right and below; where the text is
        // drawn as the tests recorded it, exactly where stated.
        const TRect band = ColourExtent(0x00E000);
        const int x = band.Left, y = band.Top;
        EXPECT_EQ(band.Right - band.Left, tw);
        EXPECT_EQ(band.Bottom - band.Top, th);
        const int rightMargin = 384 - band.Right, bottomMargin = 320 - band.Bottom;
        EXPECT_TRUE(rightMargin == x || rightMargin == x + 1) << x << " " << rightMargin;
        EXPECT_TRUE(bottomMargin == y || bottomMargin == y + 1) << y << " " << bottomMargin;
        if (!Unsupported(sfRecordedText)) {
            EXPECT_EQ(tw, c.tw);
            EXPECT_EQ(th, c.th);
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        }
        // The band: its corners light green, the pixels just outside it still the old frame.
        EXPECT_EQ(PixelAt(Picture(), x, y), 0x00E000u);
        EXPECT_EQ(PixelAt(Picture(), x + tw - 1, y + th - 1), 0x00E000u);
        EXPECT_EQ(PixelAt(Picture(), x + 40, y - 1), 0x123456u);
        EXPECT_EQ(PixelAt(Picture(), x + 40, y + th), 0x123456u);
        EXPECT_EQ(PixelAt(Picture(), 0, 0), 0x123456u);
        // The decorations stand at y 144 directly beside the band, whatever its height.
        EXPECT_EQ(PixelAt(Picture(), x - 32, 144), TestSpriteColor(c.left));
        EXPECT_EQ(PixelAt(Picture(), x - 1, 175), TestSpriteColor(c.left));
        EXPECT_EQ(PixelAt(Picture(), x - 33, 144), 0x123456u);
        EXPECT_EQ(PixelAt(Picture(), x - 32, 143), 0x123456u);
        EXPECT_EQ(PixelAt(Picture(), x + tw, 144), TestSpriteColor(c.right));
        EXPECT_EQ(PixelAt(Picture(), x + tw + 31, 175), TestSpriteColor(c.right));
        EXPECT_EQ(PixelAt(Picture(), x + tw + 32, 175), 0x123456u);
        EXPECT_EQ(PixelAt(Picture(), x + tw + 31, 176), 0x123456u);
    }
}

TEST_F(MessageUnitTest, PlayingAndClosingDrawNothing) {
    for (TGameMode mode : {gmPlaying, gmClosing}) {
        GameSystem->Options.ForkCount = GameSystem->Options.DishCount = 0;
        GameSystem->SetMode(mode);
        TMessageUnit* banner = nullptr;
        for (int32_t i = 0; i < GameSystem->Units.Count(); ++i)
            if (GameSystem->Units.Items(i)->Kind == ukMessage)
                banner = static_cast<TMessageUnit*>(GameSystem->Units.Items(i));
        ASSERT_NE(banner, nullptr);
        GameScreen->SetModified(false);
        banner->Update();
        EXPECT_FALSE(banner->Alive);
        EXPECT_FALSE(GameScreen->Modified());
        EXPECT_TRUE(banner->Bounds == TRect{});
    }
}

TEST_F(MessageUnitTest, BannerLinesAsThePlayerReadsThem) {
    EXPECT_EQ(ReadyBannerText().toStdString(), "Ready.");
    struct Case {
        int32_t score;
        bool best;
        const char* line;
    };
    for (const Case& c :
         {Case{0, true, " High-score!!  Score: 0 "}, Case{12, true, " High-score!!  Score: 12 "},
          Case{3, false, " Game Over!  Score: 3 "}})
        EXPECT_EQ(ResultBannerText(c.score, c.best).toStdString(), c.line);
}

TEST_F(MessageUnitTest, TitleShowsTheProgramsNameAndReadySaysReady) {
    struct Case {
        TGameMode mode;
        QString text;
    };
    for (const Case& c :
         {Case{gmTitle, QStringLiteral("Platterdash")}, Case{gmReady, QStringLiteral("Ready.")}}) {
        SCOPED_TRACE(c.text.toStdString());
        GameSystem->SetMode(c.mode);
        GameSystem->Step();
        const QImage shown = Picture().copy();
        DrawPlainBanner(GameScreen->Canvas, c.text);
        EXPECT_EQ(Picture(), shown);
        // The comparison tells one line from another.
        DrawPlainBanner(GameScreen->Canvas, c.text + QStringLiteral("!"));
        EXPECT_NE(Picture(), shown);
    }
}
