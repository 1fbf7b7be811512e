// The short spinning mark left where a click hit bare table. Never hit by a click.
#pragma once

#include "game/GameUnit.h"

class TMarkUnit : public TGameUnit {
public:
    TMarkUnit(int32_t x, int32_t y);
    void Update() override;

    int32_t X = 0;     // the click point
    int32_t Y = 0;
    int32_t Frame = 0; // animation phase 0..3
    int32_t Life = 12; // steps left to draw
};
