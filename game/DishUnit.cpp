// A dish.
#include "game/DishUnit.h"

#include "platform/Random.h"
#include "view/GameScreen.h"

namespace {
constexpr int32_t FirstDishSprite = 14;
constexpr int32_t DishSize = 30;
constexpr int32_t EdgeGap = 30;
} // namespace

TDishUnit::TDishUnit() : TGameUnit(ukDish, 1) {
    // The order of the draws is part of a seeded game's replay: pattern, then x, then y.
    Pattern = random(4);
    Bounds.Left = EdgeGap + random(GameRect.Width() - 89);
    Bounds.Right = Bounds.Left + DishSize;
    Bounds.Top = EdgeGap + random(GameRect.Height() - 89);
    Bounds.Bottom = Bounds.Top + DishSize;
}

void TDishUnit::Update() {
    // The 32 px sprite reaches one pixel beyond the square on every side.
    GameScreen->ImageList->Draw(GameScreen->Canvas, (Bounds.Left + Bounds.Right) / 2 - 16,
                                (Bounds.Top + Bounds.Bottom) / 2 - 16, FirstDishSprite + Pattern);
}
