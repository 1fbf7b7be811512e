// A long seeded run of the model with random clicks, keys and mode changes: the list's
// invariants hold throughout, forks number ForkCount plus the misses, and memory does not grow.
#include "TestSupport.h"
#include "TestSystem.h"

#include "platform/Random.h"

#include <QElapsedTimer>
#include <cstdio>
#include <gtest/gtest.h>

#include <random>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#define PLATTERDASH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATTERDASH_SANITIZED 1
#endif
#endif

namespace {

// Layer never decreases and every unit stands once. (Construction order within a layer is
// checked where units can be told apart; here a freed unit's address may come back.)
void CheckList() {
    TGameUnitList& units = GameSystem->Units;
    std::set<const TGameUnit*> seen;
    for (int32_t i = 0; i < units.Count(); ++i) {
        const TGameUnit* u = units.Items(i);
        ASSERT_TRUE(seen.insert(u).second) << "unit listed twice";
        if (i > 0) {
            ASSERT_LE(units.Items(i - 1)->Layer, u->Layer);
        }
    }
}

} // namespace

TEST(SoakTest, TwoHundredThousandStepsKeepEveryInvariant) {
    TGameWorld world;
    RandSeed(2024);
    std::mt19937 dice(77); // the run's own choices, apart from the game's generator
    auto roll = [&dice](int n) { return int(dice() % uint32_t(n)); };

    int32_t misses = 0;
    auto startGame = [&] {
        GameSystem->Options.ForkCount = roll(12) - 1; // -1 .. 10
        GameSystem->Options.DishCount = roll(12) - 1;
        GameSystem->SetMode(gmPlaying);
        misses = 0;
    };
    std::vector<size_t> heapAtTitle;

    constexpr int Steps = 200000;
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < Steps;) {
        const int action = roll(100);
        if (action < 2) {
            GameSystem->SetMode(TGameMode(roll(4)));
            if (GameSystem->Mode == gmPlaying) startGame();
            if (GameSystem->Mode == gmTitle) heapAtTitle.push_back(HeapBytesInUse());
        } else if (action < 4) {
            const uint16_t keys[] = {vkSpace, vkReturn, 'A', 113, 0};
            GameSystem->KeyPress(keys[roll(5)]);
        } else if (action < 12) {
            const TGameMode before = GameSystem->Mode;
            const int marks = TGameWorld::CountOf(ukMark);
            // Mostly on the field, sometimes just outside it.
            GameSystem->Click(roll(400) - 8, roll(336) - 8);
            if (before == gmReady && GameSystem->Mode == gmPlaying) misses = 0;
            // A miss leaves a mark (and, the rule under test, one more fork).
            if (before == gmPlaying && GameSystem->Mode == gmPlaying &&
                TGameWorld::CountOf(ukMark) > marks)
                ++misses;
        } else {
            GameSystem->Step();
            ++step;
        }
        // Restart a finished game now and then, so the run spends most of its time playing.
        if (GameSystem->Mode != gmPlaying && roll(50) == 0) startGame();

        if (GameSystem->Mode == gmPlaying) {
            const int32_t forks = std::max(GameSystem->Options.ForkCount, 0) + misses;
            ASSERT_EQ(TGameWorld::CountOf(ukFork, true), forks) << "step " << step;
        }
        if (step % 64 == 0) {
            CheckList();
            if (HasFatalFailure()) return;
        }
    }
    std::printf("soak: %d steps in %lld ms\n", Steps, static_cast<long long>(clock.elapsed()));
    // Memory: with an empty field the heap comes back to the same size, late as early.
#ifndef PLATTERDASH_SANITIZED
    ASSERT_GT(heapAtTitle.size(), 20u);
    const size_t half = heapAtTitle.size() / 2;
    const size_t early = *std::max_element(heapAtTitle.begin(), heapAtTitle.begin() + half);
    const size_t late = *std::max_element(heapAtTitle.begin() + half, heapAtTitle.end());
    EXPECT_LE(late, early + 64 * 1024) << "early " << early << " late " << late;
#endif
}
