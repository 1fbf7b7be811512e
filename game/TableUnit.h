// The chequered tablecloth under everything, repainted whole at every step.
#pragma once

#include "game/GameUnit.h"

#include <array>

class TCanvas;

// One filled rectangle of the tablecloth.
struct TFill {
    TRect Rect;
    TColor Color;
};

// The tablecloth's fills in drawing order: the base green over the whole field, then for each
// of the 5 x 5 cells its light tile and its dark corner (tiles beyond the edges are clipped).
std::array<TFill, 51> TableclothFills();
void DrawTablecloth(TCanvas* canvas);

class TTableUnit : public TGameUnit {
public:
    TTableUnit();
    void Update() override;
};
