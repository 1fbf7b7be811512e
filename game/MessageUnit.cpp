// The mode banners.
#include "game/MessageUnit.h"

#include "game/GameSystem.h"
#include "game/Palette.h"
#include "platform/Application.h"
#include "view/GameScreen.h"

#include <QCoreApplication>

// Draws the text of the current mode into the game screen's canvas. Update chooses by
// GameSystem->Mode when the step runs, not when the unit was built: the title and ready banners
// fill the whole field, the result goes over the last game frame. That frame passes from one unit
// to the next in GameScreen->Backdrop, so a first result banner must run before a redrawn one.
void DrawPlainBanner(TCanvas* canvas, const QString& text) {
    canvas->BrushColor = BaseGreen;
    canvas->SetFontColor(BannerWhite);
    const int32_t x = (GameRect.Width() - canvas->TextWidth(text)) / 2;
    const int32_t y = (GameRect.Height() - canvas->TextHeight()) / 2;
    canvas->TextRect(GameRect, x, y, text);
}

QString ReadyBannerText() { return QCoreApplication::translate("TMessageUnit", "Ready."); }

QString ResultBannerText(int32_t score, bool best) {
    const QString words = best ? QCoreApplication::translate("TMessageUnit", "High-score!!")
                               : QCoreApplication::translate("TMessageUnit", "Game Over!");
    return QStringLiteral(" ") + words + QStringLiteral("  ") +
           QCoreApplication::translate("TMessageUnit", "Score: %1").arg(score) +
           QStringLiteral(" ");
}

void DrawResultBanner(TCanvas* canvas, const TImageList& sprites, int32_t score, bool best) {
    const QString text = ResultBannerText(score, best);
    canvas->BrushColor = LightGreen;
    canvas->SetFontColor(BannerWhite);
    const int32_t tw = canvas->TextWidth(text), th = canvas->TextHeight();
    const int32_t x = (GameRect.Width() - tw) / 2;
    const int32_t y = (GameRect.Height() - th) / 2;
    canvas->TextOut(x, y, text);
    const int32_t ys = (GameRect.Height() - SpriteSize) / 2;
    // One cell left of x, the cook ends where the band begins; the creature starts at x + tw,
    // where it ends.
    sprites.Draw(canvas, x - SpriteSize, ys, best ? spCookProud : spCookPlain);
    sprites.Draw(canvas, x + tw, ys, best ? spCreature : spCreatureEyesAhead);
}

TMessageUnit::TMessageUnit(bool redraw) : TGameUnit(ukMessage, MessageLayer), FRedraw(redraw) {}

void TMessageUnit::Update() {
    TCanvas* canvas = GameScreen->Canvas;
    switch (GameSystem->Mode) {
    case gmTitle: DrawPlainBanner(canvas, Application->Title()); break;
    case gmReady: DrawPlainBanner(canvas, ReadyBannerText()); break;
    // The frame is copied before the band is drawn; taken afterwards, it would bring the old words
    // back on a redraw.
    case gmGameOver:
        // A band in another language may be narrower than the one it replaces.
        if (FRedraw)
            canvas->Painter().drawImage(0, 0, GameScreen->Backdrop);
        else
            GameScreen->Backdrop = GameScreen->Bitmap.Image().copy();
        DrawResultBanner(canvas, *GameScreen->ImageList, GameSystem->Score,
                         GameSystem->BestResult());
        break;
    // SetMode spawns a banner unit for these modes too; it draws nothing and ends.
    case gmPlaying:
    case gmClosing: break;
    }
    // Only marks the unit: the next step deletes it without another Update.
    Alive = false;
}
