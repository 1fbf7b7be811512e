// A fork sliding straight across the field, head first. Clicking it ends the game; leaving the
// field, it puts a fresh fork in its place, so forks never run out.
#pragma once

#include "game/GameUnit.h"
#include "view/GameScreen.h"

#include <array>

enum TForkDirection : uint8_t { fdLeft = 0, fdRight = 1, fdUp = 2, fdDown = 3 };

constexpr int32_t ForkLength = 92; // along the motion, px
constexpr int32_t ForkWidth = 20;  // across it, px
// The entry band: a fork enters at a cross position p drawn from ForkEntryPositions values and
// spans p - ForkEntryOffset to p - ForkEntryOffset + ForkWidth across its motion, so it may
// enter partly or wholly beside the field. Vertical forks draw p from the field's height too,
// so they never enter right of x = 380.
constexpr int32_t ForkEntryPositions = GameRect.Height() + 101;
constexpr int32_t ForkEntryOffset = 40;
// Speed in px per step: ForkMinSpeed plus one of ForkSpeeds values.
constexpr int32_t ForkMinSpeed = 12;
constexpr int32_t ForkSpeeds = 12;

// The three cells of a fork with hit rectangle `bounds`, first (left or top) to last, centred on
// the rectangle: the head leads, the rounded handle end trails.
std::array<TSpriteAt, 3> ForkCells(const TRect& bounds, TForkDirection direction);

class TForkUnit : public TGameUnit {
public:
    // Chooses a direction, a start wholly outside the field on the side it enters from, and a
    // speed.
    TForkUnit();
    void Update() override;

    TForkDirection Direction = fdLeft;
};
