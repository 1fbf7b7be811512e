// Placing windows in a web page: Qt's WebAssembly platform puts a new window at the page's top
// left corner. The page is the screen, and the game belongs in its middle: each window without
// an owner is centred, frame included, when first shown and when the page changes size.
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

void Centre(QWindow* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = window->frameMargins();
    const QSize outer = window->size().grownBy(frame);
    // A window larger than the page keeps its top left corner (and its title bar) in view.
    const QPoint corner(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                        area.top() + std::max(0, (area.height() - outer.height()) / 2));
    window->setFramePosition(corner);
}

class TPlacer : public QObject {
public:
    explicit TPlacer(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->transientParent() == nullptr && window->type() != Qt::Popup &&
                window->type() != Qt::ToolTip && !placed.contains(window)) {
                placed.append(window);
                Centre(window);
                connect(window, &QObject::destroyed, this,
                        [this, window] { placed.removeAll(window); });
                if (QScreen* screen = window->screen())
                    connect(screen, &QScreen::availableGeometryChanged, window,
                            [window] { Centre(window); });
            }
        }
        return false;
    }

private:
    QList<QWindow*> placed; // centred once already
};

} // namespace

void PlaceNewWindows() { qApp->installEventFilter(new TPlacer(qApp)); }
