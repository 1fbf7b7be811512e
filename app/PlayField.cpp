// The play-field widget.
#include "app/PlayField.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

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
    setFixedSize(GameRect.Width(), GameRect.Height());
    // Every pixel is painted from the bitmap: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
    // The window's keys reach the game through the field, which ignores them: they go on to
    // the main window. Having the focus, the field is what a screen reader announces.
    setFocusPolicy(Qt::StrongFocus);
}

void TPlayField::CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) {
    if (painter == nullptr) {
        repaint(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()));
        return;
    }
    // Logical pixels 1:1; on a scaled screen each is drawn as a block of device pixels by
    // nearest-neighbour sampling (no smoothing hint is ever set), so the picture stays crisp.
    painter->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), bitmap.Image(),
                       QRect(source.Left, source.Top, source.Width(), source.Height()));
}

void TPlayField::paintEvent(QPaintEvent*) {
    QPainter open(this);
    open.setRenderHint(QPainter::SmoothPixmapTransform, false);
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
