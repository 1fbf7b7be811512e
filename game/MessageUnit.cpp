// The mode banners.
#include "game/MessageUnit.h"

#include "game/GameSystem.h"
#include "platform/Application.h"
#include "view/GameScreen.h"

namespace {

constexpr TColor BaseGreen = RGBColor(0, 192, 0);
constexpr TColor LightGreen = RGBColor(0, 224, 0);
constexpr TColor White = RGBColor(255, 255, 255);

// Result decorations: a cook left of the band, a creature right of it; the first of each pair
// when the game made (or tied) the high score.
constexpr int32_t CookSprite = 18, OtherCookSprite = 19;
constexpr int32_t CreatureSprite = 20, OtherCreatureSprite = 21;

} // namespace

TMessageUnit::TMessageUnit() : TGameUnit(ukMessage, 4) {}

void TMessageUnit::Update() {
    switch (GameSystem->Mode) {
    case gmTitle:
        DrawTitle();
        break;
    case gmReady:
        DrawReady();
        break;
    case gmGameOver:
        DrawResult();
        break;
    case gmPlaying:
    case gmClosing:
        break;
    }
    Alive = false;
}

void TMessageUnit::DrawPlain(const QString& text) {
    TCanvas* canvas = GameScreen->Canvas;
    canvas->BrushColor = BaseGreen;
    canvas->SetFontColor(White);
    const int32_t x = (GameRect.Width() - canvas->TextWidth(text)) / 2;
    const int32_t y = (GameRect.Height() - canvas->TextHeight(text)) / 2;
    canvas->TextRect(GameRect, x, y, text);
}

void TMessageUnit::DrawTitle() { DrawPlain(Application->Title()); }

void TMessageUnit::DrawReady() { DrawPlain(QStringLiteral("Ready.")); }

void TMessageUnit::DrawResult() {
    const bool best = GameSystem->Score == GameSystem->HighScore;
    // The spaces at both ends widen the band by one space beyond the words.
    const QString text = QStringLiteral(" ") +
                         (best ? QStringLiteral("High-score!!") : QStringLiteral("Game Over!")) +
                         QStringLiteral("  Score: ") + QString::number(GameSystem->Score) +
                         QStringLiteral(" ");
    TCanvas* canvas = GameScreen->Canvas;
    canvas->BrushColor = LightGreen;
    canvas->SetFontColor(White);
    const int32_t tw = canvas->TextWidth(text), th = canvas->TextHeight(text);
    const int32_t x = (GameRect.Width() - tw) / 2;
    const int32_t y = (GameRect.Height() - th) / 2;
    // Only the band is filled: the last frame of the game stays visible around it.
    canvas->TextOut(x, y, text);
    const int32_t ys = (GameRect.Height() - 32) / 2;
    GameScreen->ImageList->Draw(canvas, x - 32, ys, best ? CookSprite : OtherCookSprite);
    GameScreen->ImageList->Draw(canvas, x + tw, ys, best ? CreatureSprite : OtherCreatureSprite);
}
