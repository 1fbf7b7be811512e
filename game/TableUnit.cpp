// The tablecloth.
#include "game/TableUnit.h"

#include "view/GameScreen.h"

namespace {
constexpr TColor BaseGreen = RGBColor(0, 192, 0);
constexpr TColor LightGreen = RGBColor(0, 224, 0);
constexpr TColor DarkGreen = RGBColor(0, 160, 0);
} // namespace

TTableUnit::TTableUnit() : TGameUnit(ukTable, 0) { Bounds = GameRect; }

void TTableUnit::Update() {
    TCanvas* canvas = GameScreen->Canvas;
    canvas->BrushColor = BaseGreen;
    canvas->FillRect(GameRect);

    // Tiles count from (0, 0); the light tile is three quarters of a cell (three times the
    // quarter, rounded down), the dark one fills the cell's remaining corner. Tiles beyond the
    // edges are clipped.
    const int32_t w = GameRect.Width() / 4, h = GameRect.Height() / 4;
    const int32_t ox = w / 2, oy = h / 2;
    const int32_t pw = 3 * (w / 4), ph = 3 * (h / 4);
    for (int32_t i = 0; i <= 4; ++i) {
        for (int32_t j = 0; j <= 4; ++j) {
            const int32_t x0 = w * i - ox, y0 = h * j - oy;
            canvas->BrushColor = LightGreen;
            canvas->FillRect({x0, y0, x0 + pw, y0 + ph});
            canvas->BrushColor = DarkGreen;
            canvas->FillRect({x0 + pw, y0 + ph, x0 + w, y0 + h});
        }
    }
}
