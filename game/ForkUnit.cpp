// A fork.
#include "game/ForkUnit.h"

#include "platform/Random.h"
#include "view/GameScreen.h"

namespace {

constexpr int32_t ForkLength = 92; // along the motion, px
constexpr int32_t ForkWidth = 20;  // across it, px

// Sprites of the first (left or top), middle and last cell, by direction. The head (sprite
// `Direction`) leads, the rounded handle end (`Direction` + 4) trails.
constexpr int32_t ForkSprites[4][3] = {{0, 8, 4}, {5, 8, 1}, {2, 9, 6}, {7, 9, 3}};

} // namespace

TForkUnit::TForkUnit() : TGameUnit(ukFork, 3) {
    // The order of the draws is part of a seeded game's replay.
    const int32_t W = GameRect.Width(), H = GameRect.Height();
    Direction = uint8_t(random(4));
    if (Direction <= 1) {
        Bounds.Left = Direction == 0 ? W + random(ForkLength) : -(random(ForkLength) + ForkLength);
        Bounds.Right = Bounds.Left + ForkLength;
        const int32_t p = random(H + 101);
        Bounds.Top = p - 40;
        Bounds.Bottom = p - 20;
        const int32_t s = random(12) + 12;
        DX = Direction == 0 ? -s : s;
        DY = 0;
    } else {
        // The cross position of a vertical fork spans the field's height too, not its width:
        // vertical forks never enter right of x = 380.
        const int32_t p = random(H + 101);
        Bounds.Left = p - 40;
        Bounds.Right = p - 20;
        Bounds.Top = Direction == 2 ? H + random(ForkLength) : -(random(ForkLength) + ForkLength);
        Bounds.Bottom = Bounds.Top + ForkLength;
        DX = 0;
        const int32_t s = random(12) + 12;
        DY = Direction == 2 ? -s : s;
    }
}

void TForkUnit::Update() {
    Bounds.Left += DX;
    Bounds.Right += DX;
    Bounds.Top += DY;
    Bounds.Bottom += DY;

    // On the field while any corner, taken as stored, lies inside it: a fork whose Right or
    // Bottom is exactly 0 still counts.
    const TRect& b = Bounds;
    const bool onField = GameRect.Contains(b.Left, b.Top) || GameRect.Contains(b.Right, b.Top) ||
                         GameRect.Contains(b.Left, b.Bottom) ||
                         GameRect.Contains(b.Right, b.Bottom);
    if (!onField) {
        // The successor lands behind every unit of layer 3, so this same step reaches it and
        // replaces it in turn until one is on the field.
        Alive = false;
        new TForkUnit;
        return;
    }

    const int32_t cx = (b.Left + b.Right) / 2, cy = (b.Top + b.Bottom) / 2;
    const int32_t* sprites = ForkSprites[Direction];
    TImageList* images = GameScreen->ImageList;
    TCanvas* canvas = GameScreen->Canvas;
    if (Direction <= 1) {
        for (int k = 0; k < 3; ++k) images->Draw(canvas, cx - 48 + 32 * k, cy - 16, sprites[k]);
    } else {
        for (int k = 0; k < 3; ++k) images->Draw(canvas, cx - 16, cy - 48 + 32 * k, sprites[k]);
    }
}
