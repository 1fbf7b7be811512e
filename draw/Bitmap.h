// An off-screen picture with its canvas: a QImage, one QPainter kept open on it, and the
// "modified" flag that the canvas's own fills and text output raise.
#pragma once

#include "platform/Types.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>

class TBitmap;

// The font of a canvas. Height follows the classic convention: a negative value is the
// character height in pixels without internal leading (the em size), a positive one the cell
// height. Text is Unicode throughout.
struct TFontSpec {
    QString Name = QStringLiteral("Sans Serif");
    int Height = -12;
    TColor Color = 0x000000;
};

// The drawing surface of one bitmap. Fills and text output change pixels and set the bitmap's
// Modified flag; measuring text does not, and neither does drawing through Painter() (sprites).
class TCanvas {
public:
    explicit TCanvas(TBitmap& owner);

    TColor BrushColor = 0xFFFFFF;

    TColor FontColor() const { return FFont.Color; }
    void SetFontColor(TColor color) { FFont.Color = color; }
    void SetFontName(const QString& name);
    void SetFontHeight(int height);
    const TFontSpec& Font() const { return FFont; }
    // The Qt font the canvas draws and measures with, for the language in force.
    const QFont& QtFont() const;

    // Fills the rectangle (right and bottom exclusive) with the brush colour.
    void FillRect(const TRect& rect);
    // Fills the rectangle with the brush colour, then writes the text with its top-left corner at
    // (x, y), clipped to the rectangle.
    void TextRect(const TRect& rect, int x, int y, const QString& text);
    // Writes the text at (x, y) on a brush-coloured background of exactly TextWidth x TextHeight.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    // Ascent plus descent of the canvas font: the height of any line of text.
    int TextHeight() const;

    // The painter that stays open on the bitmap; drawing through it leaves Modified alone.
    QPainter& Painter() { return FPainter; }

private:
    friend class TBitmap;
    // Builds the Qt font from FFont for the language in force: the default QLocale, which the
    // program keeps at the language of its texts.
    void ApplyFont() const;
    // Builds it again once the language in force has changed since, so that a text measured or
    // drawn after a change of language gets that language's faces.
    void FollowLanguage() const;
    void DrawText(int x, int y, const QString& text);

    TBitmap& FOwner;
    QPainter FPainter;
    TFontSpec FFont;
    // What FFont comes to in the language in force; rebuilt by FollowLanguage, hence mutable.
    mutable QLocale FLanguage;
    mutable QFont FQFont;
    mutable std::optional<QFontMetrics> FMetrics;
};

// A 32-bit RGB picture, white when created or resized.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Resizing counts as a change, as it does for the classic bitmap: Modified becomes true.
    void SetSize(int width, int height);
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }

    TCanvas* Canvas() { return FCanvas.get(); }
    // The pixels. The canvas keeps painting into this very buffer, so a caller that keeps a
    // picture for later must take a deep copy (QImage::copy), not an implicitly shared one.
    const QImage& Image() const { return FImage; }

    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

private:
    friend class TCanvas;
    QImage FImage;
    std::unique_ptr<TCanvas> FCanvas;
    bool FModified = false;
};
