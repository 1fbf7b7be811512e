// Keeping dialogs inside a screen that is the game's window, where the platform says a screen
// is that small: a web page's canvas, 384 x 344 px (taller where a language's menu bar is),
// whatever the scale the page shows it at. A box that reaches past it is cut off, and its
// buttons with it. Qt sizes a message box for a desktop's screen: it wraps the text at half the
// screen's width (192 px there) and takes the height that needs, so the Tips stood 500 px tall;
// the language chooser keeps every row in view. There a message box too tall is made wider, up
// to the screen's width, a dialog too tall lets its lists scroll, and a box is moved inside the
// screen. A desktop's screens are far larger and its window manager places the boxes.
#include "app/DialogFit.h"

#include "platform/WindowPlacement.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

// The height, px, that a list keeps at the least when it gives up rows: a few rows to scroll.
int KeptListHeight(const QAbstractScrollArea& list) {
    return 3 * list.fontMetrics().height() + 2 * list.frameWidth();
}

// Where a box's text is too long for the screen even at its whole width (the Tips in Japanese,
// whose lines are taller), the text is drawn smaller, down to this part of its size.
constexpr double SmallestText = 0.75;

// Makes the box's text smaller, px by px, until the box fits `limit` at its width; true when
// it does.
bool SmallerText(QMessageBox& box, QSize limit) {
    QLayout* layout = box.layout();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return false;
    QFont font = label->font();
    const int size = QFontInfo(font).pixelSize();
    for (int smaller = size - 1; smaller >= int(size * SmallestText); --smaller) {
        font.setPixelSize(smaller);
        label->setFont(font);
        layout->invalidate();
        layout->activate();
        if (layout->totalHeightForWidth(limit.width()) <= limit.height()) return true;
    }
    return false;
}

// The narrowest width, px, between the box's own and `limit`'s at which the box's text fits
// `limit`'s height, as a wider box needs fewer lines: the box keeps Qt's look as far as it can.
// `limit` where nothing fits, the end of the text cut off: said on the console, as a fault.
QSize WiderBox(QMessageBox& box, QSize limit) {
    QLayout* layout = box.layout();
    if (layout == nullptr || !layout->hasHeightForWidth()) return box.size();
    layout->activate();
    int narrow = box.width(), wide = limit.width();
    if (layout->totalHeightForWidth(wide) > limit.height() && !SmallerText(box, limit)) {
        qWarning("The box \"%s\" is taller than the screen: its text is cut off.",
                 qPrintable(box.windowTitle()));
        return limit;
    }
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (layout->totalHeightForWidth(middle) <= limit.height())
            wide = middle;
        else
            narrow = middle + 1;
    }
    return {wide, layout->totalHeightForWidth(wide)};
}

// Takes `excess` px of height from the dialog's lists, as far as each may give; the dialog's
// layout shrinks the dialog with them. True when a list gave any.
bool ShortenLists(QDialog& dialog, int excess) {
    bool shortened = false;
    for (auto* list : dialog.findChildren<QAbstractScrollArea*>()) {
        if (excess <= 0 || !list->isVisible()) continue;
        const int height = std::max(list->height(), list->minimumHeight());
        const int kept = std::max(KeptListHeight(*list), height - excess);
        if (kept >= height) continue;
        list->setMinimumHeight(kept);
        list->setMaximumHeight(kept);
        excess -= height - kept;
        shortened = true;
    }
    if (!shortened) return false;
    if (dialog.layout() != nullptr) dialog.layout()->activate();
    // The row chosen stays in view.
    for (auto* view : dialog.findChildren<QAbstractItemView*>())
        if (view->currentIndex().isValid()) view->scrollTo(view->currentIndex());
    return true;
}

void Fit(QDialog& dialog) {
    const QScreen* screen = dialog.screen();
    if (!dialog.isVisible() || screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    // What the title bar and the border add to the box each way.
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    const QSize limit = room.size() - frame;
    bool resized = false;
    if (dialog.height() > limit.height()) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            const QSize wider = WiderBox(*box, limit);
            if (wider != box->size()) {
                box->setFixedSize(wider);
                resized = true;
            }
        } else {
            resized = ShortenLists(dialog, dialog.height() - limit.height());
        }
    }
    QRect place = dialog.frameGeometry();
    if (!resized && room.contains(place)) return;
    // Over the middle of the window it belongs to, as Qt puts a dialog, then inside the screen.
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    place.setSize(dialog.size() + frame);
    place.moveCenter(owner ? owner->frameGeometry().center() : room.center());
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
    dialog.move(place.topLeft());
}

// Fits each top-level dialog once it has handled its showing or its new layout itself: a
// message box sizes itself then.
class TDialogFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::LayoutRequest) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow())
            QTimer::singleShot(0, dialog, [dialog] { Fit(*dialog); });
        return false;
    }
};

} // namespace

void FitDialogsToScreen(QApplication& application) {
    if (!BoxesKeptInMainWindow()) return;
    application.installEventFilter(new TDialogFitter(&application));
}
