// The off-screen play field: its size, its "modified" rules, its text in the language in force
// and presenting.
#include "TestSupport.h"

#include "game/MarkUnit.h"
#include "platform/LanguageFonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// The field is half-open: x runs from 0 to 383 and y from 0 to 319, so the cases pair the last
// pixel inside with the first one past each edge.
TEST(GameScreenTest, ContainsTheFieldOnly) {
    TGameScreen screen;
    struct Case {
        int32_t x, y;
        bool inside;
    };
    for (const Case& c : {Case{0, 0, true}, Case{383, 319, true}, Case{384, 0, false},
                          Case{0, 320, false}, Case{-1, 0, false}, Case{0, -1, false}})
        EXPECT_EQ(screen.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(GameScreenTest, NewScreenIsWhiteAndUnmodified) {
    TGameScreen screen;
    EXPECT_FALSE(screen.Modified());
    EXPECT_EQ(screen.Bitmap.Width(), 384);
    EXPECT_EQ(screen.Bitmap.Height(), 320);
    EXPECT_EQ(PixelAt(screen.Bitmap.Image(), 0, 0), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(screen.Bitmap.Image(), 383, 319), 0xFFFFFFu);
    EXPECT_EQ(screen.Canvas->Font().Name, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(screen.Canvas->Font().Height, -17);
    screen.Present(); // no window yet: nothing happens
}

// The flag follows the kind of call, not the pixels changed: the empty FillRect, 5 to 5 across and
// so no pixel wide, still sets it, while a sprite that does paint leaves it alone.
TEST(GameScreenTest, FillsAndTextModifyButMeasuringAndSpritesDoNot) {
    TGameScreen screen;
    TImageList sprites(32, 32);
    // Stops the test if the sheet does not load, since the sprite case would then prove nothing.
    ASSERT_TRUE(sprites.LoadSheet(MakeTestSheet(), SpriteCount));
    TCanvas* canvas = screen.Canvas;
    struct Case {
        const char* what;
        std::function<void()> draw;
        bool modifies;
    };
    const Case cases[] = {
        {"FillRect",
         [&] {
             canvas->FillRect({0, 0, 10, 10});
         },
         true},
        {"empty FillRect",
         [&] {
             canvas->FillRect({5, 5, 5, 9});
         },
         true},
        {"TextRect",
         [&] {
             canvas->TextRect({0, 0, 50, 20}, 0, 0, QStringLiteral("a"));
         },
         true},
        {"TextOut", [&] { canvas->TextOut(0, 0, QStringLiteral("a")); }, true},
        {"TextWidth", [&] { canvas->TextWidth(QStringLiteral("abc")); }, false},
        {"TextHeight", [&] { canvas->TextHeight(); }, false},
        {"sprite", [&] { sprites.Draw(canvas, 10, 10, 3); }, false},
    };
    for (const Case& c : cases) {
        // Cleared before each case, or the flag set by the first FillRect would carry over into
        // the cases that expect false.
        screen.SetModified(false);
        c.draw();
        EXPECT_EQ(screen.Modified(), c.modifies) << c.what;
    }
}

TEST(GameScreenTest, TextOutFillsExactlyTheTextBox) {
    TGameScreen screen;
    TCanvas* canvas = screen.Canvas;
    canvas->BrushColor = 0;
    // With the whole field black, a pixel outside the text box that is not 0 must have been
    // written by TextOut.
    canvas->FillRect(GameRect);
    canvas->BrushColor = 0x00E000;
    canvas->SetFontColor(0xFFFFFF);
    // The blanks at both ends keep glyphs away from the box's corners, which are checked below for
    // the plain brush colour.
    const QString text = QStringLiteral(" Game Over!  Score: 3 ");
    const int tw = canvas->TextWidth(text), th = canvas->TextHeight();
    EXPECT_GT(th, 17);
    canvas->TextOut(50, 60, text);
    const QImage& img = screen.Bitmap.Image();
    int outside = 0, band = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 384; ++x) {
            // The box excludes its right and bottom edges, so its last pixel is at 50 + tw - 1, 60
            // + th - 1.
            bool in = x >= 50 && x < 50 + tw && y >= 60 && y < 60 + th;
            if (!in)
                outside += PixelAt(img, x, y) != 0;
            else
                band += PixelAt(img, x, y) == 0x00E000u;
        }
    EXPECT_EQ(outside, 0);
    // Only exact matches of the brush colour count, so glyph pixels and their blended edges are
    // left out; more than half the box must still be plain background.
    EXPECT_GT(band, tw * th / 2);
    EXPECT_EQ(PixelAt(img, 50, 60), 0x00E000u);
    EXPECT_EQ(PixelAt(img, 50 + tw - 1, 60 + th - 1), 0x00E000u);
}

// Han characters come in the forms of the language in force (直 and 骨 differ between Chinese
// and Japanese), from the next text on after a change; any other language draws with the very
// font English does, so its text looks as it always did.
TEST(GameScreenTest, TextFollowsTheLanguageInForce) {
    for (const char* language : {"zh_CN", "ja"}) {
        const QStringList faces = LanguageFontFamilies(QLocale(language));
        // One installed face per language is enough; with none, the two languages could not be
        // told apart by their forms.
        if (std::none_of(faces.begin(), faces.end(), &QFontDatabase::hasFamily))
            GTEST_SKIP() << "no face for " << language << " installed";
    }
    TGameScreen screen;
    TCanvas* canvas = screen.Canvas;
    // The font is copied out while the English locale object still exists, as that object's scope
    // ends with the lambda.
    const QFont english = [&] {
        const TDefaultLocale inForce("en");
        return canvas->QtFont();
    }();
    for (const char* language : {"de", "ru", "ar", "C"}) {
        const TDefaultLocale inForce(language);
        EXPECT_TRUE(canvas->QtFont() == english) << language;
    }

    // The canvas font is never set here, so a difference between two results comes from the
    // language. Each result is a deep copy, which later drawing on the same screen cannot change.
    auto drawn = [&](const char* language) {
        const TDefaultLocale inForce(language);
        canvas->BrushColor = 0xFFFFFF;
        canvas->SetFontColor(0x000000);
        canvas->TextOut(0, 0, QStringLiteral("直骨"));
        return screen.Bitmap.Image().copy(0, 0, 64, 32);
    };
    const QImage chinese = drawn("zh_CN");
    EXPECT_TRUE(drawn("ja") != chinese) << "Japanese drawn in the Chinese forms";
    // Going back to Chinese must give the first picture again, so nothing of the Japanese drawing
    // may linger.
    EXPECT_TRUE(drawn("zh_CN") == chinese) << "Chinese not drawn as before";
}

TEST(GameScreenTest, SpriteOnlyStepIsNotPresentedAndPresentKeepsModified) {
    TGameWorld world;
    GameSystem->SetMode(gmPlaying);
    GameSystem->Units.Clear();
    GameSystem->Units.Spawn<TMarkUnit>(100, 100);
    // Zeroed after the setup, so that only presents made by the step are counted.
    world.Window.Presents = 0;
    GameSystem->Step();
    EXPECT_EQ(world.Window.Presents, 0);

    GameScreen->Canvas->FillRect({0, 0, 1, 1});
    GameScreen->Present();
    // Present leaves the flag set; code that needs it false has to call SetModified(false) itself.
    EXPECT_TRUE(GameScreen->Modified());
    EXPECT_EQ(world.Window.Presents, 1);
}
