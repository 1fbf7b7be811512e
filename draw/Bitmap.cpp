// The off-screen bitmap and its canvas.
#include "draw/Bitmap.h"

#include "platform/LanguageFonts.h"

#include <QFontInfo>
#include <cmath>

namespace {

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

} // namespace

TCanvas::TCanvas(TBitmap& owner) : FOwner(owner) { ApplyFont(); }

void TCanvas::SetFontName(const QString& name) {
    FFont.Name = name;
    ApplyFont();
}

void TCanvas::SetFontHeight(int height) {
    FFont.Height = height;
    ApplyFont();
}

void TCanvas::ApplyFont() const {
    FLanguage = QLocale();
    FQFont = QFont(FFont.Name);
    // A language that writes Han characters gets its own faces after the canvas font, which
    // still draws every character it has. Qt looks the names of a list up as they stand, without
    // the substitutions the desktop makes for one family (fontconfig serves "Comic Sans MS" as
    // Comic Neue), so the list starts with the face the name stands for here.
    const QStringList faces = LanguageFontFamilies(FLanguage);
    if (!faces.isEmpty()) FQFont.setFamilies(QStringList(QFontInfo(FQFont).family()) + faces);
    if (FFont.Height < 0) {
        FQFont.setPixelSize(-FFont.Height);
    } else if (FFont.Height > 0) {
        // A cell height: scale the em size so that ascent plus descent comes to the height.
        FQFont.setPixelSize(FFont.Height);
        QFontMetrics probe(FQFont);
        int cell = probe.ascent() + probe.descent();
        if (cell > 0)
            FQFont.setPixelSize(
                std::max(1, int(std::lround(double(FFont.Height) * FFont.Height / cell))));
    }
    FMetrics.emplace(FQFont);
}

void TCanvas::FollowLanguage() const {
    if (QLocale() != FLanguage) ApplyFont();
}

const QFont& TCanvas::QtFont() const {
    FollowLanguage();
    return FQFont;
}

void TCanvas::FillRect(const TRect& rect) {
    if (rect.Width() > 0 && rect.Height() > 0)
        FPainter.fillRect(ToQRect(rect), ToQColor(BrushColor));
    FOwner.FModified = true;
}

void TCanvas::DrawText(int x, int y, const QString& text) {
    FollowLanguage();
    FPainter.setFont(FQFont);
    FPainter.setPen(ToQColor(FFont.Color));
    FPainter.drawText(QPoint(x, y + FMetrics->ascent()), text);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text) {
    if (rect.Width() > 0 && rect.Height() > 0) {
        FPainter.fillRect(ToQRect(rect), ToQColor(BrushColor));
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

int TCanvas::TextWidth(const QString& text) const {
    FollowLanguage();
    return FMetrics->horizontalAdvance(text);
}

int TCanvas::TextHeight() const {
    FollowLanguage();
    return FMetrics->ascent() + FMetrics->descent();
}

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>(*this)) {}

TBitmap::~TBitmap() {
    if (FCanvas->FPainter.isActive()) FCanvas->FPainter.end();
}

void TBitmap::SetSize(int width, int height) {
    QPainter& painter = FCanvas->FPainter;
    if (painter.isActive()) painter.end();
    FImage = QImage(width, height, QImage::Format_RGB32);
    FImage.fill(Qt::white);
    if (!FImage.isNull()) {
        painter.begin(&FImage);
        // Each text runs in its own script's direction (a right-to-left one from the right),
        // whatever the application's layout direction; TextOut's x is its left edge either way.
        painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    }
    FModified = true;
}
