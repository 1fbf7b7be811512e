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
    // The smallest logical size whose device size holds the scaled field, and a logical pixel
    // more where that size ends inside a device pixel: the widget may then start inside one
    // too, and the window system rounds both ends, which could cut off the field's last row.
    const auto fit = [this](int pixels) {
        const int size = int(std::ceil(pixels * Zoom() - 1e-9));
        const qreal device = size * fittedRatio;
        return std::abs(device - std::round(device)) < 1e-9 ? size : size + 1;
    };
    setFixedSize(fit(GameRect.Width()), fit(GameRect.Height()));
}

bool TPlayField::event(QEvent* event) {
    // Moved to a screen of another scale.
    if (event->type() == QEvent::ScreenChangeInternal && devicePixelRatioF() != fittedRatio)
        FitToScreen();
    return QWidget::event(event);
}

void TPlayField::CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) {
    if (painter == nullptr) {
        repaint(QRectF(dest.Left * Zoom(), dest.Top * Zoom(), dest.Width() * Zoom(),
                       dest.Height() * Zoom())
                    .toAlignedRect());
        return;
    }
    // In play-field pixels: the painter is scaled so that each is a square of whole device
    // pixels, drawn by nearest-neighbour sampling (no smoothing hint is ever set), so the
    // picture stays crisp.
    painter->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), bitmap.Image(),
                       QRect(source.Left, source.Top, source.Width(), source.Height()));
}

void TPlayField::paintEvent(QPaintEvent*) {
    // The scale changed without a screen change (Windows' per-monitor scale): fitted anew
    // after this paint, which still draws whole blocks at the old size.
    if (devicePixelRatioF() != fittedRatio)
        QMetaObject::invokeMethod(this, &TPlayField::FitToScreen, Qt::QueuedConnection);
    QPainter open(this);
    open.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // What the field leaves of the widget: a logical pixel or two at the right and bottom.
    const QRectF field(0, 0, GameRect.Width() * Zoom(), GameRect.Height() * Zoom());
    const QColor edge = palette().color(QPalette::Window);
    open.fillRect(QRectF(field.right(), 0, width() - field.right(), height()), edge);
    open.fillRect(QRectF(0, field.bottom(), width(), height() - field.bottom()), edge);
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
