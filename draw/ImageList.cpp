// Sprite drawing through a one-bit mask.
#include "draw/ImageList.h"

#include "draw/Bitmap.h"

bool TImageList::LoadSheet(const QImage& sheet, int count) {
    FSheet = QImage();
    FColumns = FCount = 0;
    if (FWidth <= 0 || FHeight <= 0 || count < 0) return false;
    int columns = sheet.width() / FWidth;
    int rows = sheet.height() / FHeight;
    if (columns <= 0 || columns * rows < count) return false;

    QImage argb = sheet.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? qRgba(0, 0, 0, 0) : (line[x] | 0xFF000000u);
    }
    // With alpha only 0 or 255 the premultiplied form holds the same colours, and it is the
    // form the raster engine blends fastest.
    FSheet = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FColumns = columns;
    FCount = count;
    return true;
}

QRect TImageList::CellRect(int index) const {
    if (index < 0 || index >= FCount) return QRect();
    return QRect((index % FColumns) * FWidth, (index / FColumns) * FHeight, FWidth, FHeight);
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index) const {
    if (index < 0 || index >= FCount) return;
    canvas->Painter().drawImage(QPoint(x, y), FSheet, CellRect(index));
}
