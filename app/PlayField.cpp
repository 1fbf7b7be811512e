// The play-field widget.
#include "app/PlayField.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Without this the field would be a nameless "filler" (a plain widget's client role): a
// canvas is the role assistive technology knows for a drawn, interactive picture.
QAccessibleInterface* PlayFieldAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TPlayField") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    return nullptr;
}

} // namespace

TPlayField::TPlayField(QWidget* parent) : QWidget(parent) {
    // Installing twice keeps one entry.
    QAccessible::installFactory(PlayFieldAccessible);
    FitToScreen();
    // Every pixel is painted from the bitmap: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
    // The window's keys reach the game through the field, which ignores them: they go on to
    // the main window. Having the focus, the field is what a screen reader announces.
    setFocusPolicy(Qt::StrongFocus);
}

int TPlayField::FieldScale(qreal ratio) { return std::max(1, int(std::floor(ratio + 0.5))); }

qreal TPlayField::Zoom() const { return FieldScale(fittedRatio) / fittedRatio; }

QPoint TPlayField::FieldPoint(const QPointF& point) const {
    return QPoint(int(std::floor(point.x() / Zoom())), int(std::floor(point.y() / Zoom())));
}

void TPlayField::FitToScreen() {
    fittedRatio = devicePixelRatioF();
    // The smallest logical size whose device size holds the scaled field. At a fractional scale
    // that ends inside a device pixel, beyond the field's last square: CopyRect fills the rest
    // with the field's edge, so the client area shows the table to its last device pixel.
    const auto fit = [this](int pixels) { return int(std::ceil(pixels * Zoom() - 1e-9)); };
    setFixedSize(fit(GameRect.Width()), fit(GameRect.Height()));
}

bool TPlayField::event(QEvent* event) {
    // Moved to a screen of another scale.
    if (event->type() == QEvent::ScreenChangeInternal && devicePixelRatioF() != fittedRatio)
        FitToScreen();
    return QWidget::event(event);
}

void TPlayField::CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) {
    // The widget's extent in play-field pixels: a part of one more where the field's device
    // size is no whole number of logical pixels.
    const qreal right = width() / Zoom(), bottom = height() / Zoom();
    const bool toRight = dest.Right == GameRect.Right && right > dest.Right,
               toBottom = dest.Bottom == GameRect.Bottom && bottom > dest.Bottom;
    if (painter == nullptr) {
        const QRectF field(dest.Left, dest.Top, (toRight ? right : dest.Right) - dest.Left,
                           (toBottom ? bottom : dest.Bottom) - dest.Top);
        repaint(QRectF(field.x() * Zoom(), field.y() * Zoom(), field.width() * Zoom(),
                       field.height() * Zoom())
                    .toAlignedRect());
        return;
    }
    // In play-field pixels: the painter is scaled so that each is a square of whole device
    // pixels, drawn by nearest-neighbour sampling (no smoothing hint is ever set), so the
    // picture stays crisp.
    const QImage& image = bitmap.Image();
    painter->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), image,
                       QRect(source.Left, source.Top, source.Width(), source.Height()));
    // The strip left beyond the field, under a square wide: its edge column and row drawn on.
    if (toRight)
        painter->drawImage(QRectF(dest.Right, dest.Top, right - dest.Right, dest.Height()), image,
                           QRectF(source.Right - 1, source.Top, 1, source.Height()));
    if (toBottom)
        painter->drawImage(QRectF(dest.Left, dest.Bottom, dest.Width(), bottom - dest.Bottom),
                           image, QRectF(source.Left, source.Bottom - 1, source.Width(), 1));
    if (toRight && toBottom)
        painter->drawImage(
            QRectF(dest.Right, dest.Bottom, right - dest.Right, bottom - dest.Bottom), image,
            QRectF(source.Right - 1, source.Bottom - 1, 1, 1));
}

void TPlayField::paintEvent(QPaintEvent*) {
    // The scale changed without a screen change (Windows' per-monitor scale): fitted anew
    // after this paint, which still draws whole blocks at the old size.
    if (devicePixelRatioF() != fittedRatio)
        QMetaObject::invokeMethod(this, &TPlayField::FitToScreen, Qt::QueuedConnection);
    QPainter open(this);
    open.setRenderHint(QPainter::SmoothPixmapTransform, false);
    open.scale(Zoom(), Zoom());
    painter = &open;
    // The painter must not outlive this event, even when the handler fails.
    struct Reset {
        QPainter*& p;
        ~Reset() { p = nullptr; }
    } reset{painter};
    Q_EMIT paintRequested();
}

void TPlayField::mousePressEvent(QMouseEvent* event) { Q_EMIT mousePressed(event); }

void TPlayField::mouseReleaseEvent(QMouseEvent* event) { Q_EMIT mouseReleased(event); }

void TPlayField::focusInEvent(QFocusEvent*) {}

void TPlayField::focusOutEvent(QFocusEvent*) {}

void TPlayField::enterEvent(QEnterEvent*) { pointerInside = true; }

void TPlayField::leaveEvent(QEvent*) { pointerInside = false; }
