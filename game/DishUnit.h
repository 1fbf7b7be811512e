// A dish lying on the table, worth one point when clicked.
#pragma once

#include "game/GameUnit.h"

class TDishUnit : public TGameUnit {
public:
    // Picks its picture, then a 30 x 30 square at least 30 px from every edge of the field.
    TDishUnit();
    void Update() override;

    int32_t Pattern = 0; // which of the four dish sprites, 0..3
};
