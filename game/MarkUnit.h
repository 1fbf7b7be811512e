// The short spinning mark left where a click hit bare table. Never hit by a click.
#pragma once

#include "game/GameUnit.h"
#include "view/GameScreen.h"

constexpr int32_t MarkFrames = 4; // the mark sprites, from spMark0 on
constexpr int32_t MarkLife = 12;  // steps a mark is drawn on

// The mark sprite of `frame`, centred on the click point.
TSpriteAt MarkCell(int32_t x, int32_t y, int32_t frame);

class TMarkUnit : public TGameUnit {
public:
    TMarkUnit(int32_t x, int32_t y);
    void Update() override;

    int32_t X = 0; // the click point
    int32_t Y = 0;
    int32_t Frame = 0;       // animation phase, 0 to MarkFrames - 1
    int32_t Life = MarkLife; // steps left to draw
};
