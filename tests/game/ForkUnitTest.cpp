// Forks: start positions, the on-the-field test at every edge, replacement and drawing.
#include "TestSupport.h"

#include "game/ForkUnit.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

// Checks forks through real game steps: where new ones start, when they count as off the field,
// how they are replaced, drawn and hit. The fixture enters gmPlaying, empties the unit list and
// blackens the field, so a pixel of 0 means nothing was drawn there. Tests then place forks with
// ForkMovingTo, run Step, and read the bounds, the Alive flag or the bitmap. A fork that dies
// stays in the list until the next step, so its pointer may still be read after one Step.
class ForkUnitTest : public ::testing::Test {
protected:
    ForkUnitTest() {
        GameSystem->SetMode(gmPlaying);
        GameSystem->Units.Clear();
        GameScreen->Canvas->BrushColor = 0;
        GameScreen->Canvas->FillRect(GameRect);
    }
    // A fork placed so that its first move leaves it at `after`.
    static TForkUnit* ForkMovingTo(uint8_t direction, TRect after, int32_t speed = 12) {
        // The constructor picks a random start, so direction, speed and bounds are all overwritten
        // here. Bounds are set one move back: for direction 0, speed 12 and a wanted Left of -92,
        // the fork starts at -80 and Step takes it to -92. Direction must be 0 to 3 (left, right,
        // up, down), as it indexes both arrays.
        auto* fork = GameSystem->Units.Spawn<TForkUnit>();
        fork->Direction = TForkDirection(direction);
        const int32_t dx[] = {-speed, speed, 0, 0}, dy[] = {0, 0, -speed, speed};
        fork->DX = dx[direction];
        fork->DY = dy[direction];
        fork->Bounds = {after.Left - fork->DX, after.Top - fork->DY, after.Right - fork->DX,
                        after.Bottom - fork->DY};
        return fork;
    }
    const QImage& Picture() const { return GameScreen->Bitmap.Image(); }
    TGameWorld World;
};

} // namespace

TEST_F(ForkUnitTest, NewForksStartWhollyOutsideOnTheirEntrySide) {
    RandSeed(11);
    // Lower than a start position can be, so the first fork of each orientation replaces it.
    int32_t maxVerticalLeft = -1000, maxHorizontalTop = -1000;
    for (int i = 0; i < 5000; ++i) {
        TForkUnit fork;
        const TRect& b = fork.Bounds;
        // One of DX and DY is zero, so the sum's absolute value is the speed: DX -12 and DY 0 give
        // 12.
        const int32_t s = std::abs(fork.DX + fork.DY);
        ASSERT_GE(s, 12);
        ASSERT_LE(s, 23);
        ASSERT_TRUE(fork.DX == 0 || fork.DY == 0);
        switch (fork.Direction) {
        case 0:
            ASSERT_GE(b.Left, 384);
            ASSERT_LE(b.Left, 475);
            ASSERT_LT(fork.DX, 0);
            break;
        case 1:
            ASSERT_GE(b.Left, -183);
            ASSERT_LE(b.Right, 0);
            ASSERT_GT(fork.DX, 0);
            break;
        case 2:
            ASSERT_GE(b.Top, 320);
            ASSERT_LE(b.Top, 411);
            ASSERT_LT(fork.DY, 0);
            break;
        case 3:
            ASSERT_GE(b.Top, -183);
            ASSERT_LE(b.Bottom, 0);
            ASSERT_GT(fork.DY, 0);
            break;
        default: FAIL();
        }
        if (fork.Direction <= 1) {
            ASSERT_EQ(b.Width(), 92);
            ASSERT_EQ(b.Height(), 20);
            maxHorizontalTop = std::max(maxHorizontalTop, b.Top);
        } else {
            ASSERT_EQ(b.Width(), 20);
            ASSERT_EQ(b.Height(), 92);
            maxVerticalLeft = std::max(maxVerticalLeft, b.Left);
        }
    }
    // The cross position has the same limit for both orientations, though the field is 384 wide
    // and 320 high. A horizontal fork with Top 380 therefore lies wholly below the field.
    EXPECT_EQ(maxVerticalLeft, 380);
    EXPECT_EQ(maxHorizontalTop, 380);
}

TEST_F(ForkUnitTest, OnTheFieldUntilItsLastRowOrColumnPassesTheEdge) {
    struct Case {
        uint8_t direction;
        TRect after;
        bool drawn;
    };
    const Case cases[] = {
        {0, {-92, 100, 0, 120}, true},   {0, {-93, 100, -1, 120}, false},
        {1, {383, 100, 475, 120}, true}, {1, {384, 100, 476, 120}, false},
        {2, {100, -92, 120, 0}, true},   {2, {100, -93, 120, -1}, false},
        {3, {100, 319, 120, 411}, true}, {3, {100, 320, 120, 412}, false},
        {1, {-92, 100, 0, 120}, true},   {0, {383, 100, 475, 120}, true},
    };
    // The test is the same for all directions: Right and Bottom may be 0, but Left must be below
    // 384 and Top below 320. The last two cases put forks at an edge while they move inwards, and
    // they must live too.
    for (const Case& c : cases) {
        GameSystem->Units.Clear();
        TForkUnit* fork = ForkMovingTo(c.direction, c.after);
        GameSystem->Step();
        EXPECT_EQ(fork->Bounds, c.after);
        EXPECT_EQ(fork->Alive, c.drawn) << int(c.direction) << " " << c.after.Left;
        // A replaced fork put exactly one live successor, on the field, in its place; the ones
        // it took to get there (successors start off the field) wait dead for the next step.
        EXPECT_EQ(TGameWorld::CountOf(ukFork, true), 1);
        const int dead = TGameWorld::CountOf(ukFork) - TGameWorld::CountOf(ukFork, true);
        if (c.drawn)
            EXPECT_EQ(dead, 0);
        else
            EXPECT_GE(dead, 1);
        for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
            TGameUnit* u = GameSystem->Units.Items(i);
            const TRect& b = u->Bounds;
            // Dead forks are skipped because they lie outside the field, which is why they were
            // replaced.
            if (u->Alive) {
                EXPECT_TRUE(b.Right >= 0 && b.Left < 384 && b.Bottom >= 0 && b.Top < 320);
            }
        }
    }
}

TEST_F(ForkUnitTest, DrawsThreeCellsHeadFirstAroundItsCentre) {
    struct Case {
        uint8_t direction;
        int first, middle, last;
    };
    // The cells are listed from left to right or top to bottom. The middle one depends only on the
    // orientation: 8 for horizontal forks, 9 for vertical ones.
    for (const Case& c : {Case{0, 0, 8, 4}, Case{1, 5, 8, 1}, Case{2, 2, 9, 6}, Case{3, 7, 9, 3}}) {
        GameSystem->Units.Clear();
        GameScreen->Canvas->FillRect(GameRect);
        const bool horizontal = c.direction <= 1;
        // Hit rectangle centred on (192, 160).
        TRect after = horizontal ? TRect{146, 150, 238, 170} : TRect{182, 114, 202, 206};
        ForkMovingTo(c.direction, after);
        GameSystem->Step();
        if (horizontal) {
            EXPECT_EQ(PixelAt(Picture(), 144, 144), TestSpriteColor(c.first));
            EXPECT_EQ(PixelAt(Picture(), 176, 175), TestSpriteColor(c.middle));
            EXPECT_EQ(PixelAt(Picture(), 239, 175), TestSpriteColor(c.last));
            EXPECT_EQ(PixelAt(Picture(), 143, 160), 0u);
            EXPECT_EQ(PixelAt(Picture(), 240, 160), 0u);
        } else {
            EXPECT_EQ(PixelAt(Picture(), 176, 112), TestSpriteColor(c.first));
            EXPECT_EQ(PixelAt(Picture(), 207, 144), TestSpriteColor(c.middle));
            EXPECT_EQ(PixelAt(Picture(), 207, 207), TestSpriteColor(c.last));
            EXPECT_EQ(PixelAt(Picture(), 192, 111), 0u);
            EXPECT_EQ(PixelAt(Picture(), 192, 208), 0u);
        }
    }
}

TEST_F(ForkUnitTest, RightAtZeroShowsOnlyTheLastTwoColumns) {
    // The picture ends 2 px beyond the hit rectangle, so with Right at 0 columns 0 and 1 are still
    // painted. This is why Right 0 counts as on the field.
    ForkMovingTo(0, {-92, 100, 0, 120});
    GameSystem->Step();
    EXPECT_EQ(PixelAt(Picture(), 1, 110), TestSpriteColor(4));
    EXPECT_EQ(PixelAt(Picture(), 2, 110), 0u);
}

TEST_F(ForkUnitTest, FirstMoveFromTheLeftEdge) {
    TForkUnit* fork = ForkMovingTo(1, {-80, 100, 12, 120});
    // Guards the helper's arithmetic: -80 - 12 is -92 and 12 - 12 is 0, so the fork starts wholly
    // outside.
    ASSERT_EQ(fork->Bounds, (TRect{-92, 100, 0, 120}));
    GameSystem->Step();
    EXPECT_EQ(fork->Bounds.Right, 12);
    EXPECT_TRUE(fork->Alive);
}

TEST_F(ForkUnitTest, LiveForkCountHoldsOverManySteps) {
    RandSeed(5);
    for (int i = 0; i < 9; ++i) GameSystem->Units.Spawn<TForkUnit>();
    for (int step = 0; step < 500; ++step) {
        GameSystem->Step();
        // Checked after each step, since a fork that leaves must have its live successor within
        // the same step.
        ASSERT_EQ(TGameWorld::CountOf(ukFork, true), 9);
    }
}

TEST_F(ForkUnitTest, OnlyTheHitRectangleIsHit) {
    GameSystem->Units.Clear();
    TForkUnit* fork = ForkMovingTo(0, {146, 150, 238, 170});
    // The fork reaches the wanted bounds only with this step; before it, the rectangle lies 12 px
    // further right.
    GameSystem->Step();
    EXPECT_TRUE(fork->HitTest(146, 150));
    EXPECT_TRUE(fork->HitTest(237, 169));
    // The picture reaches 2 px beyond the ends and 6 px beyond the sides; clicks there miss.
    EXPECT_FALSE(fork->HitTest(145, 160));
    EXPECT_FALSE(fork->HitTest(239, 160));
    EXPECT_FALSE(fork->HitTest(192, 149));
    EXPECT_FALSE(fork->HitTest(192, 170));
}
