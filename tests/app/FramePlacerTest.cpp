// The frame placer's decisions at each look at a window, for the window managers it meets.
#include "app/FramePlacer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int Patience = 50, MaxMoves = 3;

struct TCase {
    const char* what;
    TFramePlan plan;
    TFrameLook look;
    TFrameStep step;
};

} // namespace

TEST(FramePlacerTest, NextStepTable) {
    const QPoint target(331, 315);
    const TFramePlan reopen{target.x(), target.y()};
    auto after = [](TFramePlan plan, int moves, int looks) {
        plan.Moves = moves;
        plan.Looks = looks;
        return plan;
    };
    const TFramePlan leftOnly{120, std::nullopt};
    const TCase cases[] = {
        {"not yet framed: wait", reopen, {false, target}, TFrameStep::Wait},
        {"framed where asked: done", reopen, {true, target}, TFrameStep::Done},
        // The window manager put the client area on the frame's corner (the reported fault's
        // offset, one border and one title bar): the frame goes up to the corner asked for.
        {"framed one title bar low", reopen, {true, target + QPoint(1, 20)}, TFrameStep::Move},
        {"framed one title bar high", reopen, {true, target - QPoint(1, 20)}, TFrameStep::Move},
        {"moved, answer pending",
         after(reopen, 1, 3),
         {true, target + QPoint(1, 20)},
         TFrameStep::Wait},
        {"moved, now right", after(reopen, 1, 3), {true, target}, TFrameStep::Done},
        {"moved, no answer: again",
         after(reopen, 1, Patience),
         {true, target + QPoint(1, 20)},
         TFrameStep::Move},
        // Off screen the window manager keeps the frame at the edge: given up on.
        {"kept off by the window manager",
         after(reopen, MaxMoves, Patience),
         {true, QPoint(0, 0)},
         TFrameStep::Done},
        {"no window manager, both edges",
         after(reopen, 0, Patience),
         {false, target},
         TFrameStep::Done},
        {"no window manager, lone left edge",
         after(leftOnly, 0, Patience),
         {false, {7, 40}},
         TFrameStep::Move},
        {"no window manager, left edge applied",
         after(leftOnly, 1, Patience),
         {false, {7, 40}},
         TFrameStep::Done},
        // A lone left edge keeps the top the window manager chose.
        {"lone left edge, framed at the system's top",
         leftOnly,
         {true, {120, 57}},
         TFrameStep::Done},
        {"lone left edge, framed elsewhere", leftOnly, {true, {7, 57}}, TFrameStep::Move},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NextFrameStep(c.plan, c.look, Patience, MaxMoves), c.step) << c.what;

    EXPECT_EQ(FrameTarget(reopen, QPoint(7, 57)), target);
    EXPECT_EQ(FrameTarget(leftOnly, QPoint(7, 57)), QPoint(120, 57));
}
