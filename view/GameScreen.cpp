// The off-screen play field.
#include "view/GameScreen.h"

TGameScreen* GameScreen = nullptr;

TGameScreen::TGameScreen() {
    Bitmap = new TBitmap;
    Bitmap->SetSize(GameRect.Right - GameRect.Left, GameRect.Bottom - GameRect.Top);
    Canvas = Bitmap->Canvas();
    // Comic Neue stands in where "Comic Sans MS" is not installed (fontconfig maps it).
    Canvas->SetFontCharset(1);
    Canvas->SetFontName(QStringLiteral("Comic Sans MS"));
    Canvas->SetFontHeight(-17);
    // Sizing the bitmap is no drawing.
    SetModified(false);
}

TGameScreen::~TGameScreen() {
    delete Bitmap;
    Bitmap = nullptr;
    Canvas = nullptr;
}

void TGameScreen::Present() {
    if (FormCanvas != nullptr) FormCanvas->CopyRect(GameRect, *Bitmap, GameRect);
}
