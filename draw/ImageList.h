// A list of equally sized sprites cut from one sheet, each with a one-bit mask.
#pragma once

#include <QImage>

class TCanvas;

class TImageList {
public:
    TImageList(int width, int height) : FWidth(width), FHeight(height) {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return FCount; }

    // Takes `count` images from a sheet of cells laid out left to right, then top to bottom.
    // Alpha below 128 is transparent, anything else opaque; transparent pixels are stored black.
    // Returns false, leaving the list empty, when the sheet has too few cells.
    bool LoadSheet(const QImage& sheet, int count);

    // Draws image `index` with its top-left corner at (x, y): opaque pixels replace what lies
    // beneath, transparent ones leave it; whatever falls outside the canvas is clipped. An index
    // outside the list draws nothing. Does not mark the canvas's bitmap modified.
    void Draw(TCanvas* canvas, int x, int y, int index) const;

    // The sheet as stored: premultiplied ARGB with alpha 0 or 255 only.
    const QImage& Sheet() const { return FSheet; }
    // The cell of image `index` in the sheet; empty for an index outside the list.
    QRect CellRect(int index) const;

private:
    int FWidth;
    int FHeight;
    int FColumns = 0;
    int FCount = 0;
    QImage FSheet;
};
