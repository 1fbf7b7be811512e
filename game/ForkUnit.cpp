// A fork.
#include "game/ForkUnit.h"

#include "game/GameSystem.h"
#include "platform/Random.h"

std::array<TSpriteAt, 3> ForkCells(const TRect& bounds, TForkDirection direction) {
    // By direction: the first (left or top), middle and last cell.
    static constexpr TSprite Sprites[4][3] = {
        {spForkHeadLeft, spForkHandleAcross, spForkEndRight},
        {spForkEndLeft, spForkHandleAcross, spForkHeadRight},
        {spForkHeadUp, spForkHandleDown, spForkEndBottom},
        {spForkEndTop, spForkHandleDown, spForkHeadDown},
    };
    const int32_t cx = (bounds.Left + bounds.Right) / 2, cy = (bounds.Top + bounds.Bottom) / 2;
    const TSprite* sprites = Sprites[direction];
    std::array<TSpriteAt, 3> cells{};
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t along = SpriteSize * k - 3 * SpriteSize / 2, across = -SpriteSize / 2;
        cells[size_t(k)] = direction <= fdRight ? TSpriteAt{cx + along, cy + across, sprites[k]}
                                                : TSpriteAt{cx + across, cy + along, sprites[k]};
    }
    return cells;
}

TForkUnit::TForkUnit() : TGameUnit(ukFork, ForkLayer) {
    // The order of the draws is part of a seeded game's replay.
    const int32_t W = GameRect.Width(), H = GameRect.Height();
    Direction = TForkDirection(random(4));
    if (Direction <= fdRight) {
        Bounds.Left =
            Direction == fdLeft ? W + random(ForkLength) : -(random(ForkLength) + ForkLength);
        Bounds.Right = Bounds.Left + ForkLength;
        const int32_t p = random(ForkEntryPositions);
        Bounds.Top = p - ForkEntryOffset;
        Bounds.Bottom = Bounds.Top + ForkWidth;
        const int32_t s = random(ForkSpeeds) + ForkMinSpeed;
        DX = Direction == fdLeft ? -s : s;
        DY = 0;
    } else {
        const int32_t p = random(ForkEntryPositions);
        Bounds.Left = p - ForkEntryOffset;
        Bounds.Right = Bounds.Left + ForkWidth;
        Bounds.Top =
            Direction == fdUp ? H + random(ForkLength) : -(random(ForkLength) + ForkLength);
        Bounds.Bottom = Bounds.Top + ForkLength;
        DX = 0;
        const int32_t s = random(ForkSpeeds) + ForkMinSpeed;
        DY = Direction == fdUp ? -s : s;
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
        // The successor lands behind every unit of ForkLayer, so this same step reaches it and
        // replaces it in turn until one is on the field.
        Alive = false;
        GameSystem->Units.Spawn<TForkUnit>();
        return;
    }
    for (const TSpriteAt& cell : ForkCells(Bounds, Direction))
        GameScreen->ImageList->Draw(GameScreen->Canvas, cell.X, cell.Y, cell.Sprite);
}
