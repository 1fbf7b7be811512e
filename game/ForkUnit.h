// A fork sliding straight across the field, head first. Clicking it ends the game; leaving the
// field, it puts a fresh fork in its place, so forks never run out.
#pragma once

#include "game/GameUnit.h"

// Directions: 0 moves left, 1 right, 2 up, 3 down.
class TForkUnit : public TGameUnit {
public:
    // Chooses a direction, a start wholly outside the field on the side it enters from, and a
    // speed of 12 to 23 px per step.
    TForkUnit();
    void Update() override;

    uint8_t Direction = 0;
};
