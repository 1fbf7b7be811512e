// A dish lying on the table, worth one point when clicked.
#pragma once

#include "game/GameUnit.h"
#include "view/GameScreen.h"

constexpr int32_t DishSize = 30;    // the hit square's side, px
constexpr int32_t DishEdgeGap = 30; // the least distance from every edge of the field, px
constexpr int32_t DishPatterns = 4; // the dish sprites, from spDishEggs on

// The dish sprite over hit square `bounds`: centred, reaching one pixel beyond it on every side.
TSpriteAt DishCell(const TRect& bounds, int32_t pattern);

class TDishUnit : public TGameUnit {
public:
    // Picks its picture, then its square.
    TDishUnit();
    void Update() override;

    int32_t Pattern = 0; // which of the dish sprites, 0 to DishPatterns - 1
};
