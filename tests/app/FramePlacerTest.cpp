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

// A restored window is kept whole on the available area of its screen, moved the least distance.
// The window is the game's at scale 1 with a frame (386 x 373) unless a case says otherwise.
TEST(FramePlacerTest, KeepOnAreaTable) {
    const QSize window(386, 373);
    const QRect screen(0, 0, 1280, 1024);
    // A panel 28 pixels high along the top, and a second monitor to the right of the first.
    const QRect belowPanel(0, 28, 1280, 996), right(1280, 0, 1920, 1080);
    struct TAreaCase {
        const char* what;
        QRect frame;
        QRect area;
        QPoint kept;
    };
    const TAreaCase cases[] = {
        {"wholly inside: stays", {{120, 80}, window}, screen, {120, 80}},
        {"touching the bottom right corner: stays", {{894, 651}, window}, screen, {894, 651}},
        // The player's case: 79 x 104 pixels were left on the screen.
        {"near the bottom right corner", {{1200, 900}, window}, screen, {894, 651}},
        {"off the right edge only", {{1000, 300}, window}, screen, {894, 300}},
        {"off the left and top edges", {{-200, -50}, window}, screen, {0, 0}},
        {"title bar under the top panel", {{300, 10}, window}, belowPanel, {300, 28}},
        {"on the second monitor, off its bottom", {{2000, 900}, window}, right, {2000, 707}},
        // Saved at scale 1, opened at scale 2: a 640 x 512 area, the window 386 x 373 there too
        // (logical pixels), three quarters of it off.
        {"saved at a smaller scale", {{500, 400}, window}, {0, 0, 640, 512}, {254, 139}},
        {"larger than the area: its top left corner on the area's",
         {{30, 40}, QSize(800, 600)},
         {0, 0, 640, 512},
         {0, 0}},
        {"no area: taken as it stands", {{1200, 900}, window}, QRect(), {1200, 900}},
    };
    for (const TAreaCase& c : cases) EXPECT_EQ(KeepOnArea(c.frame, c.area), c.kept) << c.what;

    // Once the frame is known, the placer moves it to the kept corner and is done there.
    const TFramePlan corner{1200, 900, screen};
    EXPECT_EQ(FrameTarget(corner, QPoint(1200, 900), window), QPoint(894, 651));
    EXPECT_EQ(NextFrameStep(corner, {true, {1200, 900}, window}, Patience, MaxMoves),
              TFrameStep::Move);
    EXPECT_EQ(NextFrameStep(corner, {true, {894, 651}, window}, Patience, MaxMoves),
              TFrameStep::Done);
}
