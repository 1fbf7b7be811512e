// A click mark.
#include "game/MarkUnit.h"

#include "platform/Random.h"
#include "view/GameScreen.h"

namespace {
constexpr int32_t FirstMarkSprite = 10;
}

TMarkUnit::TMarkUnit(int32_t x, int32_t y) : TGameUnit(ukMark, 2), X(x), Y(y) {
    Frame = random(4);
}

void TMarkUnit::Update() {
    // Drawn on twelve steps, three turns through the frames; the thirteenth only ends it.
    if (--Life < 0) {
        Alive = false;
        return;
    }
    Frame = (Frame + 1) % 4;
    GameScreen->ImageList->Draw(GameScreen->Canvas, X - 16, Y - 16, FirstMarkSprite + Frame);
}
