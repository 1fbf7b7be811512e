// The tablecloth.
#include "game/TableUnit.h"

#include "game/Palette.h"
#include "view/GameScreen.h"

std::array<TFill, 51> TableclothFills() {
    std::array<TFill, 51> fills{};
    size_t n = 0;
    fills[n++] = {GameRect, BaseGreen};
    // Tiles count from (0, 0), offset by half a cell; the light tile is three quarters of a
    // cell (three times the quarter, rounded down), the dark one fills the cell's remaining
    // corner.
    const int32_t w = GameRect.Width() / 4, h = GameRect.Height() / 4;
    const int32_t ox = w / 2, oy = h / 2;
    const int32_t pw = 3 * (w / 4), ph = 3 * (h / 4);
    for (int32_t i = 0; i <= 4; ++i) {
        for (int32_t j = 0; j <= 4; ++j) {
            const int32_t x0 = w * i - ox, y0 = h * j - oy;
            fills[n++] = {{x0, y0, x0 + pw, y0 + ph}, LightGreen};
            fills[n++] = {{x0 + pw, y0 + ph, x0 + w, y0 + h}, DarkGreen};
        }
    }
    return fills;
}

void DrawTablecloth(TCanvas* canvas) {
    // Worked out once: the cloth never changes.
    static const std::array<TFill, 51> Fills = TableclothFills();
    for (const TFill& fill : Fills) {
        canvas->BrushColor = fill.Color;
        canvas->FillRect(fill.Rect);
    }
}

TTableUnit::TTableUnit() : TGameUnit(ukTable, TableLayer) { Bounds = GameRect; }

void TTableUnit::Update() { DrawTablecloth(GameScreen->Canvas); }
