// The off-screen play field.
#include "view/GameScreen.h"

TGameScreen* GameScreen = nullptr;

TGameScreen::TGameScreen() : Canvas(Bitmap.Canvas()) {
    Bitmap.SetSize(GameRect.Width(), GameRect.Height());
    // Comic Neue stands in where "Comic Sans MS" is not installed (fontconfig maps it).
    Canvas->SetFontName(QStringLiteral("Comic Sans MS"));
    Canvas->SetFontHeight(-17);
    // Sizing the bitmap is no drawing.
    SetModified(false);
}

void TGameScreen::Present() {
    if (FormCanvas != nullptr) FormCanvas->CopyRect(GameRect, Bitmap, GameRect);
}
