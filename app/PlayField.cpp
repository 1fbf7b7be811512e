// The play-field widget.
#include "app/PlayField.h"

#include <QMouseEvent>
#include <QPainter>

TPlayField::TPlayField(QWidget* parent) : QWidget(parent) {
    setFixedSize(GameRect.Width(), GameRect.Height());
    // Every pixel is painted from the bitmap: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
}

void TPlayField::CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) {
    if (FPainter == nullptr) {
        repaint(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()));
        return;
    }
    // Logical pixels 1:1; on a scaled screen each is drawn as a block of device pixels by
    // nearest-neighbour sampling (no smoothing hint is ever set), so the picture stays crisp.
    FPainter->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), bitmap.Image(),
                        QRect(source.Left, source.Top, source.Width(), source.Height()));
}

void TPlayField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    FPainter = &painter;
    // The painter must not outlive this event, even when the handler fails.
    struct Reset {
        QPainter*& p;
        ~Reset() { p = nullptr; }
    } reset{FPainter};
    if (OnPaint) OnPaint();
}

void TPlayField::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(event);
}

void TPlayField::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(event);
}

void TPlayField::enterEvent(QEnterEvent*) { FPointerInside = true; }

void TPlayField::leaveEvent(QEvent*) { FPointerInside = false; }
