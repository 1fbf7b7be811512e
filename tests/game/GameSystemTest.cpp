// The rules: modes, clicks, keys, score, high score, cursor and presenting.
#include "TestSupport.h"

#include "draw/Screen.h"
#include "game/DishUnit.h"
#include "game/ForkUnit.h"
#include "platform/Application.h"
#include "platform/Random.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Drives the game through SetMode, Click, KeyPress and Step, then checks the mode, score, unit
// list, cues played, presents and cursor. The fixture seeds the generator, records each mode
// change in Modes and Senders, and enters gmTitle, so every test starts with one recorded change.
// Entering gmPlaying builds the units from Options, so the options must be set before it. Tests
// that need exact positions call StartEmptyGame and then Place units by hand. Dead units stay in
// the list until a later Step, which is why many counts are taken both with and without them.
class GameSystemTest : public ::testing::Test {
protected:
    GameSystemTest() {
        RandSeed(42);
        GameSystem->OnModeChange = [this](TObject* sender) {
            Senders.push_back(sender);
            Modes.push_back(GameSystem->Mode);
        };
        // Comes after the handler is attached, so gmTitle is the first entry in Modes.
        GameSystem->SetMode(gmTitle);
    }
    // Members are destroyed in reverse order, the vectors before World. A mode change during
    // World's teardown would otherwise call a handler that writes to vectors already gone.
    ~GameSystemTest() override { GameSystem->OnModeChange = nullptr; }

    // Starts a game with no forks and no dishes, so tests place exactly what they need.
    void StartEmptyGame() {
        GameSystem->Options.ForkCount = 0;
        GameSystem->Options.DishCount = 0;
        GameSystem->SetMode(gmPlaying);
    }
    // The list still owns the unit; the returned pointer is good only until the unit is deleted
    // from it.
    static TGameUnit* Place(TGameUnit* unit, TRect bounds) {
        unit->Bounds = bounds;
        unit->DX = unit->DY = 0;
        return unit;
    }

    // Declared first so that it exists before the constructor body uses GameSystem and outlives
    // the vectors.
    TGameWorld World;
    std::vector<TObject*> Senders;
    std::vector<TGameMode> Modes;
};

} // namespace

TEST_F(GameSystemTest, ClicksAndKeysMoveThroughTheModes) {
    GameSystem->Click(10, 10);
    EXPECT_EQ(GameSystem->Mode, gmReady);
    GameSystem->KeyPress(vkSpace); // only a click starts the game
    GameSystem->KeyPress(vkReturn);
    EXPECT_EQ(GameSystem->Mode, gmReady);
    GameSystem->Click(10, 10);
    EXPECT_EQ(GameSystem->Mode, gmPlaying);
    GameSystem->KeyPress(vkSpace);
    EXPECT_EQ(GameSystem->Mode, gmPlaying);
    GameSystem->SetMode(gmGameOver);
    GameSystem->Click(10, 10);
    EXPECT_EQ(GameSystem->Mode, gmGameOver);
    GameSystem->KeyPress('A');
    EXPECT_EQ(GameSystem->Mode, gmGameOver);
    GameSystem->KeyPress(vkReturn);
    EXPECT_EQ(GameSystem->Mode, gmReady);
    GameSystem->SetMode(gmTitle);
    GameSystem->KeyPress(vkSpace);
    EXPECT_EQ(GameSystem->Mode, gmReady);

    // Seven entries for seven real changes, the first from the fixture: the ignored clicks and
    // keys raised no event.
    EXPECT_EQ(Modes, (std::vector<TGameMode>{gmTitle, gmReady, gmPlaying, gmGameOver, gmReady,
                                             gmTitle, gmReady}));
    for (TObject* sender : Senders) EXPECT_EQ(sender, Application);
}

TEST_F(GameSystemTest, ClicksOutsideTheFieldAreIgnoredInEveryMode) {
    // Each point lies just past one edge. The field is right and bottom exclusive, so x = 384 and
    // y = 320 are the first values outside.
    const std::pair<int32_t, int32_t> outside[] = {{384, 0}, {0, 320}, {-1, 0}, {0, -1}};
    for (TGameMode mode : {gmTitle, gmReady, gmPlaying, gmGameOver}) {
        GameSystem->SetMode(mode);
        // The count would catch a click wrongly taken as a miss, which adds a mark and a fork
        // without changing the mode.
        const int32_t units = GameSystem->Units.Count();
        for (auto [x, y] : outside) GameSystem->Click(x, y);
        EXPECT_EQ(GameSystem->Mode, mode);
        EXPECT_EQ(GameSystem->Units.Count(), units);
    }
    // Entering gmGameOver played its cue; the ignored clicks played none.
    EXPECT_EQ(World.Sound->Played, std::vector<TSoundCue>{scGameOver});
}

TEST_F(GameSystemTest, PlayingBuildsTableDishesForksAndBanner) {
    GameSystem->SetMode(gmPlaying);
    TGameUnitList& units = GameSystem->Units;
    // One table, eight dishes, six forks and the banner, listed in layer order.
    ASSERT_EQ(units.Count(), 16);
    EXPECT_EQ(units.Items(0)->Kind, ukTable);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(units.Items(i)->Kind, ukDish);
    for (int i = 9; i <= 14; ++i) EXPECT_EQ(units.Items(i)->Kind, ukFork);
    EXPECT_EQ(units.Items(15)->Kind, ukMessage);

    // A negative count acts as zero, leaving just the table and the banner.
    GameSystem->Options.ForkCount = -3;
    GameSystem->Options.DishCount = 0;
    GameSystem->SetMode(gmPlaying);
    EXPECT_EQ(units.Count(), 2);
}

TEST_F(GameSystemTest, SeededGamesReplayTheSame) {
    auto snapshot = [] {
        std::vector<TRect> bounds;
        for (int32_t i = 0; i < GameSystem->Units.Count(); ++i)
            bounds.push_back(GameSystem->Units.Items(i)->Bounds);
        return bounds;
    };
    // Seeded before SetMode, because building the units already draws from the generator.
    RandSeed(99);
    GameSystem->SetMode(gmPlaying);
    for (int i = 0; i < 30; ++i) GameSystem->Step();
    GameSystem->Click(5, 5);
    auto first = snapshot();
    RandSeed(99);
    GameSystem->SetMode(gmPlaying);
    for (int i = 0; i < 30; ++i) GameSystem->Step();
    GameSystem->Click(5, 5);
    EXPECT_EQ(snapshot(), first);
}

TEST_F(GameSystemTest, ClickOnOneDishScoresOne) {
    StartEmptyGame();
    TGameUnit* dish = Place(GameSystem->Units.Spawn<TDishUnit>(), {100, 100, 130, 130});
    // The last point inside: 130 is exclusive on both axes.
    GameSystem->Click(129, 129);
    EXPECT_EQ(GameSystem->Score, 1);
    EXPECT_FALSE(dish->Alive);
    // The taken dish, now dead, and its live replacement.
    EXPECT_EQ(TGameWorld::CountOf(ukDish), 2);
    EXPECT_EQ(TGameWorld::CountOf(ukDish, true), 1);
    EXPECT_EQ(World.Sound->Played, std::vector<TSoundCue>{scScore});

    // The dead dish still lies there until the next step and can be taken again.
    GameSystem->Click(100, 100);
    // The second take adds another replacement, hence three dishes until the step removes the dead
    // one. A replacement lying under (100, 100) would score as well, so this relies on the
    // fixture's fixed seed.
    EXPECT_EQ(GameSystem->Score, 2);
    EXPECT_EQ(TGameWorld::CountOf(ukDish), 3);
    GameSystem->Step();
    EXPECT_EQ(TGameWorld::CountOf(ukDish), 2);
}

TEST_F(GameSystemTest, ClickOnTwoOverlappingDishesScoresTwoWithOneCue) {
    StartEmptyGame();
    TGameUnit* a = Place(GameSystem->Units.Spawn<TDishUnit>(), {100, 100, 130, 130});
    TGameUnit* b = Place(GameSystem->Units.Spawn<TDishUnit>(), {110, 110, 140, 140});
    // (120, 120) is inside both dishes. Each one taken scores and gets its own replacement, but
    // the cue belongs to the click, not to the dish.
    GameSystem->Click(120, 120);
    EXPECT_EQ(GameSystem->Score, 2);
    EXPECT_FALSE(a->Alive);
    EXPECT_FALSE(b->Alive);
    EXPECT_EQ(TGameWorld::CountOf(ukDish, true), 2);
    EXPECT_EQ(World.Sound->Played, std::vector<TSoundCue>{scScore});
    EXPECT_EQ(TGameWorld::CountOf(ukMark), 0);
    EXPECT_EQ(TGameWorld::CountOf(ukFork), 0);
}

TEST_F(GameSystemTest, ForkOverADishEndsTheGameWithoutScoring) {
    StartEmptyGame();
    Place(GameSystem->Units.Spawn<TDishUnit>(), {100, 100, 130, 130});
    Place(GameSystem->Units.Spawn<TForkUnit>(), {50, 110, 142, 130});
    // Nonzero and below the high score, so that a reset, an added point or a changed record would
    // each show.
    GameSystem->Score = 4;
    GameSystem->HighScore = 7;
    GameSystem->Click(120, 120);
    EXPECT_EQ(GameSystem->Mode, gmGameOver);
    EXPECT_EQ(GameSystem->Score, 4);
    EXPECT_EQ(GameSystem->HighScore, 7);
    EXPECT_EQ(World.Sound->Played, std::vector<TSoundCue>{scGameOver});
}

TEST_F(GameSystemTest, BareTableAddsAMarkAndAForkForGood) {
    StartEmptyGame();
    Place(GameSystem->Units.Spawn<TDishUnit>(), {100, 100, 130, 130});
    // Misses the dish, so it counts as bare table.
    GameSystem->Click(5, 5);
    GameSystem->Click(300, 10);
    EXPECT_EQ(GameSystem->Score, 0);
    EXPECT_EQ(TGameWorld::CountOf(ukMark), 2);
    EXPECT_EQ(TGameWorld::CountOf(ukFork), 2);
    EXPECT_EQ(World.Sound->Played, (std::vector<TSoundCue>{scMiss, scMiss}));
    // Forks replace themselves as they leave the field, so the count holds step after step.
    for (int i = 0; i < 200; ++i) {
        GameSystem->Step();
        // Only live forks are counted, since one that has left the field can stay in the list,
        // dead, beside its successor.
        ASSERT_EQ(TGameWorld::CountOf(ukFork, true), 2);
    }
}

TEST_F(GameSystemTest, HighScoreRisesOnlyAboveItself) {
    struct Case {
        int32_t score, high, expected;
    };
    // A higher score, a lower one, zero against zero, and a tie: only the first changes the
    // record.
    for (const Case& c : {Case{5, 3, 5}, Case{3, 5, 5}, Case{0, 0, 0}, Case{4, 4, 4}}) {
        GameSystem->SetMode(gmPlaying);
        // Both are set before gmGameOver, because entering that mode is what compares them.
        GameSystem->Score = c.score;
        GameSystem->HighScore = c.high;
        GameSystem->SetMode(gmGameOver);
        EXPECT_EQ(GameSystem->HighScore, c.expected);
        EXPECT_EQ(GameSystem->Score, c.score);
    }
    // The last case left a score of 4; it survives gmGameOver and is cleared on entering gmReady.
    GameSystem->SetMode(gmReady);
    EXPECT_EQ(GameSystem->Score, 0);
}

TEST_F(GameSystemTest, CursorHiddenOnlyWhilePlaying) {
    // gmPlaying comes last and leaves the cursor hidden, so the mode is set to gmTitle after the
    // loop.
    for (TGameMode next : {gmGameOver, gmReady, gmTitle, gmClosing, gmPlaying}) {
        GameSystem->SetMode(gmPlaying);
        GameSystem->SetMode(gmPlaying); // entering twice needs only one restore
        EXPECT_EQ(Screen->Cursor(), crNone);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        GameSystem->SetMode(next);
        if (next != gmPlaying) {
            EXPECT_EQ(Screen->Cursor(), crDefault) << int(next);
            // Qt stacks override cursors, and each one set needs its own restore. Had the second
            // gmPlaying pushed another, one would still be here.
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << int(next);
        }
    }
    // The destructor leaves a running game through gmClosing, which shows the cursor again.
    GameSystem->SetMode(gmTitle);
    {
        TGameSystem standalone;
        standalone.SetMode(gmPlaying);
        EXPECT_EQ(Screen->Cursor(), crNone);
    }
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GameSystemTest, BannerStepsPresentOnceThenNothing) {
    for (TGameMode mode : {gmTitle, gmReady, gmGameOver}) {
        GameSystem->SetMode(mode);
        // Cleared after SetMode so that only presents made by the steps are counted.
        World.Window.Presents = 0;
        GameSystem->Step();
        EXPECT_EQ(World.Window.Presents, 1);
        GameSystem->Step();
        GameSystem->Step();
        EXPECT_EQ(World.Window.Presents, 1);
        // The banner has left the list, so later steps have nothing new to show.
        EXPECT_EQ(GameSystem->Units.Count(), 0);
    }
    GameSystem->SetMode(gmClosing);
    World.Window.Presents = 0;
    GameSystem->Step();
    EXPECT_EQ(World.Window.Presents, 0);

    GameSystem->SetMode(gmPlaying);
    World.Window.Presents = 0;
    // While playing, each step presents, unlike in the banner modes.
    for (int i = 0; i < 5; ++i) GameSystem->Step();
    EXPECT_EQ(World.Window.Presents, 5);
}

TEST_F(GameSystemTest, ASecondModeChangeBeforeAStepDrawsOnlyTheLatestBanner) {
    GameSystem->SetMode(gmReady);
    GameSystem->Score = 3;
    GameSystem->SetMode(gmReady); // rebuilt: score reset, banner and event again
    EXPECT_EQ(GameSystem->Score, 0);
    // The first banner was discarded, not left beneath the second.
    EXPECT_EQ(GameSystem->Units.Count(), 1);
    // gmTitle from the fixture, then gmReady twice: entering the current mode again still raises
    // the event.
    EXPECT_EQ(Modes.size(), 3u);
}

// The dish that replaces a taken one may land under the very click that took it: that click
// does not take it too. The generator is seeded so that the replacement's random place (drawn
// as a dish is built) covers the click point.
TEST_F(GameSystemTest, TheClickThatTakesADishLeavesItsReplacement) {
    StartEmptyGame();
    // Spawned before the seeding, so its own random draws do not shift the sequence that follows.
    TGameUnit* dish = GameSystem->Units.Spawn<TDishUnit>();
    constexpr uint32_t Seed = 7;
    RandSeed(Seed);
    // A throwaway dish reveals the bounds this seed yields. Seeding again below makes the
    // replacement repeat them, provided the click draws nothing else from the generator first.
    const TRect landing = TDishUnit().Bounds; // where the next dish built from Seed lies
    Place(dish, landing);
    RandSeed(Seed);
    // The midpoint of landing is inside both the old dish and its replacement.
    GameSystem->Click((landing.Left + landing.Right) / 2, (landing.Top + landing.Bottom) / 2);
    EXPECT_EQ(GameSystem->Score, 1);
    EXPECT_FALSE(dish->Alive);
    ASSERT_EQ(TGameWorld::CountOf(ukDish), 2);
    EXPECT_EQ(TGameWorld::CountOf(ukDish, true), 1);
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        const TGameUnit* unit = GameSystem->Units.Items(i);
        // The taken dish is still in the list, so it is skipped to find the replacement.
        if (unit->Kind == ukDish && unit != dish) {
            EXPECT_TRUE(unit->Alive);
            // Guards the test itself: a replacement lying elsewhere would stay alive anyway and
            // prove nothing.
            EXPECT_EQ(unit->Bounds, landing) << "the seed did not put it under the click";
        }
    }
    EXPECT_EQ(World.Sound->Played, std::vector<TSoundCue>{scScore});
}
