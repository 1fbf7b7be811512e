// The step rule on a fake clock.
#include "game/StepPacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs `calls` callbacks `period` ms apart from clock time `start` and returns the clock times
// at which a step ran.
std::vector<uint32_t> StepTimes(uint32_t start, uint32_t period, int calls, int32_t speed) {
    TStepPacer pacer;
    std::vector<uint32_t> steps;
    for (int i = 0; i < calls; ++i) {
        const uint32_t now = start + uint32_t(i) * period;
        if (pacer.StepDue(now, speed)) steps.push_back(now);
    }
    return steps;
}

} // namespace

TEST(StepPacerTest, StepsFallOnTheSpeedGridWithoutDrift) {
    struct Case {
        const char* what;
        uint32_t start, period;
        int calls;
        int32_t speed;
        size_t steps;   // how many steps the calls give
        uint32_t first; // clock time of the first step
    };
    const Case cases[] = {
        {"speed 100, 10 ms calls", 1005, 10, 1001, 100, 101, 1005},
        {"speed 0 steps every call", 7, 10, 50, 0, 50, 7},
        {"negative speed paces like 0", 7, 10, 50, -30, 50, 7},
        {"speed below the call period", 0, 15, 40, 10, 40, 0},
        {"across the clock's wrap", 0xFFFFFF00u, 10, 1001, 100, 101, 0xFFFFFF00u},
        {"slow calls: one step each", 3, 250, 20, 100, 20, 3},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> steps = StepTimes(c.start, c.period, c.calls, c.speed);
        ASSERT_EQ(steps.size(), c.steps) << c.what;
        EXPECT_EQ(steps.front(), c.first) << c.what;
        if (c.speed == 100 && c.period == 10) {
            // After the first, steps come exactly 100 ms apart: lateness never adds up.
            for (size_t i = 2; i < steps.size(); ++i)
                EXPECT_EQ(uint32_t(steps[i] - steps[i - 1]), 100u) << c.what << " step " << i;
            EXPECT_LE(uint32_t(steps[1] - steps[0]), 110u) << c.what;
        }
    }
}

TEST(StepPacerTest, LateStepsKeepTheAverage) {
    // Calls every 13 ms: each step is late by up to one period, yet 100 steps span 100 x 100 ms.
    std::vector<uint32_t> steps = StepTimes(50, 13, 1000, 100);
    ASSERT_GT(steps.size(), 101u);
    const uint32_t span = steps[101] - steps[1];
    EXPECT_GE(span, 100u * 100u - 13u);
    EXPECT_LE(span, 100u * 100u + 13u);
    for (size_t i = 2; i < steps.size(); ++i) {
        EXPECT_GT(steps[i] - steps[i - 1], 100u - 13u);
        EXPECT_LT(steps[i] - steps[i - 1], 100u + 13u);
    }
}

// The moment the pacing sleeps until: exactly the first one at which the next step runs, on the
// Speed grid, put off by the lateness of the step before.
TEST(StepPacerTest, NextDueNamesTheMomentTheNextStepRuns) {
    struct Case {
        const char* what;
        int32_t speed;
        std::vector<uint32_t> steps; // clock times of calls that step
        std::vector<uint32_t> due;   // the moment named after each
    };
    const Case cases[] = {
        {"from a reading between grid points", 100, {1005, 1100, 1200}, {1100, 1200, 1300}},
        {"a step 30 ms late puts only the next one off",
         100,
         {1000, 1130, 1230},
         {1100, 1230, 1300}},
        {"speed 250", 250, {1007, 1250, 1500}, {1250, 1500, 1750}},
        {"speed 0 is due at once", 0, {7, 7, 20}, {7, 7, 20}},
        {"a negative speed counts as 0", -30, {7, 20}, {7, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStepPacer pacer;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            ASSERT_TRUE(pacer.StepDue(c.steps[i], c.speed)) << c.steps[i];
            EXPECT_EQ(pacer.NextDue(c.speed), c.due[i]);
            if (c.speed > 0) {
                TStepPacer early = pacer;
                EXPECT_FALSE(early.StepDue(c.due[i] - 1, c.speed));
            }
            TStepPacer onTime = pacer;
            EXPECT_TRUE(onTime.StepDue(c.due[i], c.speed));
        }
    }
}
