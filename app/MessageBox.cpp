// Message boxes over QMessageBox.
#include "app/MessageBox.h"

#include "app/Modal.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <cmath>

namespace {

// The box's icon as a picture of `size` logical pixels at `ratio` device pixels each, drawn here:
// a blue disc with a white "i" or "?", or a yellow triangle with a black "!". For a scaled screen
// that neither the desktop's theme nor the style has a picture for.
QPixmap DrawnIcon(QMessageBox::Icon icon, int size, qreal ratio) {
    QPixmap picture(int(std::ceil(size * ratio)), int(std::ceil(size * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    QString mark;
    if (icon == QMessageBox::Warning) {
        const QPointF corners[] = {{box.center().x(), box.top() + 1},
                                   {box.right(), box.bottom() - 2},
                                   {box.left(), box.bottom() - 2}};
        painter.setPen(QPen(QColor(0x8A, 0x6A, 0x00), size / 32.0));
        painter.setBrush(QColor(0xF5, 0xC2, 0x11));
        painter.drawPolygon(corners, 3);
        painter.setPen(Qt::black);
        mark = QStringLiteral("!");
    } else {
        painter.setPen(QPen(QColor(0x1A, 0x4F, 0x9C), size / 32.0));
        painter.setBrush(QColor(0x2D, 0x6F, 0xD2));
        painter.drawEllipse(box);
        painter.setPen(Qt::white);
        mark = icon == QMessageBox::Question ? QStringLiteral("?") : QStringLiteral("i");
    }
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(int(size * 0.65));
    painter.setFont(font);
    // The triangle's mark sits low, in its wide part.
    painter.drawText(icon == QMessageBox::Warning ? box.adjusted(0, size / 8.0, 0, 0) : box,
                     Qt::AlignCenter, mark);
    return picture;
}

// The picture for `box`'s icon at the box's device pixel ratio, as large (in logical pixels) as
// the style shows it on an unscaled screen: the style's own (or, where the style takes them, the
// desktop theme's) where it has as many device pixels, else one drawn to size. QMessageBox itself
// takes the style's picture as it is, which a scaled screen then shows blurred: Fusion's are 32
// pixels, shown 64 device pixels a side at scale 2.
QPixmap SharpIcon(QMessageBox::Icon icon, const QMessageBox& box) {
    const QStyle::StandardPixmap standard =
        icon == QMessageBox::Question  ? QStyle::SP_MessageBoxQuestion
        : icon == QMessageBox::Warning ? QStyle::SP_MessageBoxWarning
                                       : QStyle::SP_MessageBoxInformation;
    const QIcon own = box.style()->standardIcon(standard, nullptr, &box);
    const int most = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QSize place = own.isNull() ? QSize(most, most) : own.actualSize(QSize(most, most));
    const qreal ratio = box.devicePixelRatioF();
    // A picture smaller than asked for is never scaled up: its ratio then says so.
    const QPixmap picture = own.pixmap(place, ratio);
    if (!picture.isNull() && picture.devicePixelRatio() >= ratio) return picture;
    return DrawnIcon(icon, place.width(), ratio);
}

// A message box whose icon is drawn sharp at its screen's scale, also after it moves to a screen
// of another scale or its style changes (QMessageBox then puts its own picture back).
class TBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Puts the sharp picture of the icon set in the box's icon label.
    void Sharpen() {
        if (icon() == NoIcon) return;
        if (auto* label = findChild<QLabel*>(QLatin1String("qt_msgboxex_icon_label")))
            label->setPixmap(SharpIcon(icon(), *this));
    }

protected:
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
        case QEvent::StyleChange: Sharpen(); break;
        default: break;
        }
        return handled;
    }
};

// `text` with each line running in `direction`. A line of plain text runs in the direction of
// its first letter, so a right-to-left box would set a line that begins with a Latin name (the
// program's, a file's path) at its left, the others at its right: such a line is led by an
// invisible mark of the box's direction. Lines that begin in the box's direction, or have no
// letter, are left as they are.
QString InDirection(const QString& text, Qt::LayoutDirection direction) {
    const bool rightToLeft = direction == Qt::RightToLeft;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        for (const QChar c : line) {
            const QChar::Direction d = c.direction();
            const bool right = d == QChar::DirR || d == QChar::DirAL;
            if (!right && d != QChar::DirL) continue;
            if (right != rightToLeft)
                line.prepend(rightToLeft ? QChar(0x200F) : QChar(0x200E)); // RLM, LRM
            break;
        }
    return lines.join(QLatin1Char('\n'));
}

// Sets up `box` from the flags: icon, text, buttons, and Esc as Cancel (or OK alone).
void Prepare(TBox& box, const QString& text, const QString& caption, int flags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
    case TMessageBox::mbIconQuestion: icon = QMessageBox::Question; break;
    case TMessageBox::mbIconWarning: icon = QMessageBox::Warning; break;
    case TMessageBox::mbIconInformation: icon = QMessageBox::Information; break;
    default: break;
    }
    const bool okCancel = (flags & 0x0F) == TMessageBox::mbOkCancel;
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setIcon(icon);
    box.Sharpen();
    box.setWindowTitle(caption);
    box.setText(InDirection(plain, box.layoutDirection()));
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
}

} // namespace

void TMessageBox::Show(const QString& text, const QString& caption, int flags,
                       std::function<void(TResult)> answered) {
    // The box frees itself once closed: it outlives this call.
    auto* box = new TBox(QApplication::activeWindow());
    Prepare(*box, text, caption, flags);
    box->setAttribute(Qt::WA_DeleteOnClose);
    RunModal(*box, [answered = std::move(answered)](int result) {
        if (answered) answered(result == QMessageBox::Ok ? idOk : idCancel);
    });
}

void TMessageBox::Open(const QString& text, const QString& caption, int flags, QWidget* parent) {
    auto* box = new TBox(parent);
    Prepare(*box, text, caption, flags & 0xF0);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The window the box stands over has the keys again once it is gone: a desktop's window
    // manager sees to that, a web page's platform leaves no window active.
    QWidget* over = parent != nullptr ? parent->window() : nullptr;
    if (over != nullptr)
        QObject::connect(box, &QDialog::finished, over, [over] { over->activateWindow(); });
    box->open();
}
