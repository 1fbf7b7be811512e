// The table, dish and mark units: tile geometry, placement and animation.
#include "TestSupport.h"

#include "game/DishUnit.h"
#include "game/MarkUnit.h"
#include "game/TableUnit.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

// Draws units into the bitmap behind GameScreen and reads single pixels back, so that placement,
// sprite choice and lifetime are checked by what shows on the screen. The fixture puts the game in
// play mode and empties the unit list before each test; the units under test are locals, which the
// tests update by hand. Tests that look for colour 0 first fill GameRect with it, so that such a
// pixel proves nothing was drawn there.
class UnitDrawingTest : public ::testing::Test {
protected:
    // World is a member, so it is already built when this body uses GameSystem.
    UnitDrawingTest() {
        GameSystem->SetMode(gmPlaying);
        GameSystem->Units.Clear();
    }
    const QImage& Picture() const { return GameScreen->Bitmap.Image(); }
    TGameWorld World;
};

} // namespace

TEST_F(UnitDrawingTest, TableTiles) {
    TTableUnit table;
    EXPECT_EQ(table.Bounds, GameRect);
    table.Update();
    struct Case {
        int x, y;
        TColor color;
    };
    // The colours fit tiles 24 wide and 20 high, chosen by whether column and row are odd: both
    // even gives 0x00E000, one odd 0x00C000, both odd 0x00A000. For example (200, 190) lies in
    // column 8, row 9, so one is odd. Pairs such as (23, 19) and (24, 19) sit on either side of a
    // tile edge.
    const Case cases[] = {
        {0, 0, 0x00E000},     {30, 10, 0x00C000},   {30, 30, 0x00A000},   {100, 110, 0x00C000},
        {383, 319, 0x00E000}, {23, 19, 0x00E000},   {24, 19, 0x00C000},   {47, 39, 0x00A000},
        {48, 40, 0x00E000},   {119, 99, 0x00E000},  {120, 100, 0x00A000}, {335, 279, 0x00A000},
        {336, 280, 0x00E000}, {200, 190, 0x00C000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelAt(Picture(), c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST_F(UnitDrawingTest, DishesStayThirtyPixelsInsideAndDrawOnePixelOut) {
    RandSeed(3);
    int32_t minLeft = 1000, maxLeft = -1, minTop = 1000, maxTop = -1;
    // There are 295 possible lefts and 231 tops, so 4000 dishes are enough for both ends of each
    // range to turn up, and the fixed seed makes every run alike. The largest left, 324, puts the
    // right edge at 354, 30 short of 384.
    for (int i = 0; i < 4000; ++i) {
        TDishUnit dish;
        const TRect& b = dish.Bounds;
        ASSERT_EQ(b.Width(), 30);
        ASSERT_EQ(b.Height(), 30);
        ASSERT_GE(dish.Pattern, 0);
        ASSERT_LE(dish.Pattern, 3);
        minLeft = std::min(minLeft, b.Left), maxLeft = std::max(maxLeft, b.Left);
        minTop = std::min(minTop, b.Top), maxTop = std::max(maxTop, b.Top);
    }
    EXPECT_EQ(minLeft, 30);
    EXPECT_EQ(maxLeft, 324);
    EXPECT_EQ(minTop, 30);
    EXPECT_EQ(maxTop, 260);

    TDishUnit dish;
    dish.Bounds = {100, 50, 130, 80};
    dish.Pattern = 2;
    GameScreen->Canvas->BrushColor = 0;
    GameScreen->Canvas->FillRect(GameRect);
    dish.Update();
    // Right and Bottom lie just outside Bounds, so the sprite covers x from 99 to 130, 32 pixels,
    // and 98 and 131 keep the fill.
    EXPECT_EQ(PixelAt(Picture(), 99, 49), TestSpriteColor(16));
    EXPECT_EQ(PixelAt(Picture(), 130, 80), TestSpriteColor(16));
    EXPECT_EQ(PixelAt(Picture(), 98, 49), 0u);
    EXPECT_EQ(PixelAt(Picture(), 131, 81), 0u);
}

TEST_F(UnitDrawingTest, MarkRunsThreeTurnsFromAfterItsStartPhase) {
    for (int32_t start = 0; start < 4; ++start) {
        TMarkUnit mark(200, 100);
        mark.Frame = start;
        EXPECT_TRUE(mark.Bounds == TRect{});
        for (int n = 1; n <= 12; ++n) {
            GameScreen->Canvas->BrushColor = 0;
            GameScreen->Canvas->FillRect(GameRect);
            mark.Update();
            ASSERT_TRUE(mark.Alive);
            // Update moves to the next frame before it draws: with start 3 the first picture is 10
            // + 4 % 4 = 10. The pixel is the sprite's upper left corner, 16 left of and above the
            // mark's point.
            EXPECT_EQ(PixelAt(Picture(), 184, 84), TestSpriteColor(10 + (start + n) % 4)) << n;
        }
        EXPECT_EQ(mark.Frame, start);
        // The thirteenth update ends the mark and must draw nothing; the brush still has colour 0
        // from the loop.
        GameScreen->Canvas->FillRect(GameRect);
        mark.Update();
        EXPECT_FALSE(mark.Alive);
        EXPECT_EQ(PixelAt(Picture(), 200, 100), 0u);
    }
}

TEST_F(UnitDrawingTest, MarkInTheCornerShowsItsLowerRightQuarterAndIsNeverHit) {
    TMarkUnit mark(0, 0);
    GameScreen->Canvas->BrushColor = 0;
    GameScreen->Canvas->FillRect(GameRect);
    mark.Update();
    // Centred on (0, 0), the sprite runs from -16 to 15, so 15 is its last pixel in each
    // direction.
    EXPECT_EQ(PixelAt(Picture(), 15, 15), TestSpriteColor(10 + mark.Frame));
    EXPECT_EQ(PixelAt(Picture(), 16, 16), 0u);
    EXPECT_FALSE(mark.HitTest(0, 0));
}
