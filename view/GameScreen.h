// The play field's picture: one off-screen bitmap that every unit draws into during a step, and
// its copy to the window.
#pragma once

#include "draw/Bitmap.h"
#include "draw/ImageList.h"
#include "platform/Types.h"

// The play field: the window's client area, the table's bounds and the bitmap's size.
constexpr TRect GameRect{0, 0, 384, 320};
// The side of every sprite on the sheet, px.
constexpr int32_t SpriteSize = 32;

// Where Present copies the play field to; the main window's play-field widget.
class TFormCanvas {
public:
    virtual ~TFormCanvas() = default;
    // Shows the `source` rectangle of `bitmap` in the `dest` rectangle of the window, 1:1.
    virtual void CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) = 0;
};

class TGameScreen {
public:
    TGameScreen();
    TGameScreen(const TGameScreen&) = delete;
    TGameScreen& operator=(const TGameScreen&) = delete;

    // The bitmap's own flag: fills and text set it, sprites and measuring do not.
    bool Modified() const { return Bitmap.Modified(); }
    void SetModified(bool modified) { Bitmap.SetModified(modified); }

    // Whether (x, y) lies on the play field, right and bottom edges exclusive.
    bool Contains(int32_t x, int32_t y) const { return GameRect.Contains(x, y); }

    // Copies the whole play field to FormCanvas; does nothing until the window has set it.
    void Present();

    TBitmap Bitmap;                    // GameRect's size
    TCanvas* const Canvas;             // the bitmap's canvas, the units' drawing surface
    TFormCanvas* FormCanvas = nullptr; // the main window's, not owned
    TImageList* ImageList = nullptr;   // the main window's sprite sheet, not owned
    // The field as it stood when the result banner was drawn over it: the game's last frame,
    // for drawing the banner again in another language.
    QImage Backdrop;
};

extern TGameScreen* GameScreen;
