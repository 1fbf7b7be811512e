// A dish.
#include "game/DishUnit.h"

#include "platform/Random.h"

TSpriteAt DishCell(const TRect& bounds, int32_t pattern) {
    return {(bounds.Left + bounds.Right) / 2 - SpriteSize / 2,
            (bounds.Top + bounds.Bottom) / 2 - SpriteSize / 2, TSprite(spDishEggs + pattern)};
}

TDishUnit::TDishUnit() : TGameUnit(ukDish, DishLayer) {
    // The order of the draws is part of a seeded game's replay: pattern, then x, then y.
    constexpr int32_t Spread = 2 * DishEdgeGap + DishSize - 1; // the places a square cannot take
    Pattern = random(DishPatterns);
    Bounds.Left = DishEdgeGap + random(GameRect.Width() - Spread);
    Bounds.Right = Bounds.Left + DishSize;
    Bounds.Top = DishEdgeGap + random(GameRect.Height() - Spread);
    Bounds.Bottom = Bounds.Top + DishSize;
}

void TDishUnit::Update() {
    const TSpriteAt cell = DishCell(Bounds, Pattern);
    GameScreen->ImageList->Draw(GameScreen->Canvas, cell.X, cell.Y, cell.Sprite);
}
