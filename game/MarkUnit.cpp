// A click mark.
#include "game/MarkUnit.h"

#include "platform/Random.h"

TSpriteAt MarkCell(int32_t x, int32_t y, int32_t frame) {
    return {x - SpriteSize / 2, y - SpriteSize / 2, TSprite(spMark0 + frame)};
}

TMarkUnit::TMarkUnit(int32_t x, int32_t y) : TGameUnit(ukMark, MarkLayer), X(x), Y(y) {
    Frame = random(MarkFrames);
}

void TMarkUnit::Update() {
    // Drawn on MarkLife steps, three turns through the frames; the next only ends it.
    if (--Life < 0) {
        Alive = false;
        return;
    }
    Frame = (Frame + 1) % MarkFrames;
    const TSpriteAt cell = MarkCell(X, Y, Frame);
    GameScreen->ImageList->Draw(GameScreen->Canvas, cell.X, cell.Y, cell.Sprite);
}
