// The off-screen bitmap and its canvas.
#include "platform/Bitmap.h"

#include <cmath>

namespace {

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

} // namespace

// Font and metrics are set up here, before any image exists, so text can be measured before the
// first SetSize.
TCanvas::TCanvas(TBitmap& owner) : FOwner(owner) { ApplyFont(); }

void TCanvas::SetFontName(const QString& name) {
    FFont.Name = name;
    ApplyFont();
}

void TCanvas::SetFontHeight(int height) {
    FFont.Height = height;
    ApplyFont();
}

// Rebuilds the Qt font and its metrics together, so measuring and drawing agree. A negative height
// is the em size in pixels, a positive one the whole cell; 0 leaves QFont's default size.
void TCanvas::ApplyFont() {
    FQFont = QFont(FFont.Name);
    if (FFont.Height < 0) {
        FQFont.setPixelSize(-FFont.Height);
    } else if (FFont.Height > 0) {
        // A cell height: scale the em size so that ascent plus descent comes to the height.
        FQFont.setPixelSize(FFont.Height);
        // Measured at the full height first, then scaled: for height 20 and a probed cell of 25,
        // the em size becomes 20 * 20 / 25 = 16.
        QFontMetrics probe(FQFont);
        int cell = probe.ascent() + probe.descent();
        if (cell > 0)
            FQFont.setPixelSize(
                std::max(1, int(std::lround(double(FFont.Height) * FFont.Height / cell))));
    }
    FMetrics.emplace(FQFont);
    // Without an active painter the font waits in FQFont until SetSize hands it over.
    if (FPainter.isActive()) FPainter.setFont(FQFont);
}

void TCanvas::FillRect(const TRect& rect) {
    if (rect.Width() > 0 && rect.Height() > 0)
        FPainter.fillRect(ToQRect(rect), ToQColor(BrushColor));
    FOwner.FModified = true;
}

void TCanvas::DrawText(int x, int y, const QString& text) {
    FPainter.setPen(ToQColor(FFont.Color));
    // QPainter places text by its baseline, so the ascent turns the top edge `y` into one.
    FPainter.drawText(QPoint(x, y + FMetrics->ascent()), text);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text) {
    if (rect.Width() > 0 && rect.Height() > 0) {
        FPainter.fillRect(ToQRect(rect), ToQColor(BrushColor));
        // Save and restore keep the clip from limiting later drawing.
        FPainter.save();
        FPainter.setClipRect(ToQRect(rect));
        DrawText(x, y, text);
        FPainter.restore();
    }
    FOwner.FModified = true;
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    FPainter.fillRect(QRect(x, y, TextWidth(text), TextHeight()), ToQColor(BrushColor));
    DrawText(x, y, text);
    FOwner.FModified = true;
}

int TCanvas::TextWidth(const QString& text) const { return FMetrics->horizontalAdvance(text); }

int TCanvas::TextHeight() const { return FMetrics->ascent() + FMetrics->descent(); }

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>(*this)) {}

TBitmap::~TBitmap() {
    if (FCanvas->FPainter.isActive()) FCanvas->FPainter.end();
}

void TBitmap::SetSize(int width, int height) {
    QPainter& painter = FCanvas->FPainter;
    // A painter must let go of its image before that is replaced. The old picture is not carried
    // over.
    if (painter.isActive()) painter.end();
    FImage = QImage(width, height, QImage::Format_RGB32);
    FImage.fill(Qt::white);
    // A zero or negative size gives a null image, on which no painter is begun.
    if (!FImage.isNull()) {
        painter.begin(&FImage);
        // begin() resets the painter's state, so font and direction are set again each time.
        painter.setFont(FCanvas->FQFont);
        // Each text runs in its own script's direction (a right-to-left one from the right),
        // whatever the application's layout direction; TextOut's x is its left edge either way.
        painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    }
    FModified = true;
}
