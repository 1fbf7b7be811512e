// Placing windows in a web page. Qt's WebAssembly platform shows a program's main window full
// screen, the screen being the page's canvas: the page is told the window's fixed size when it
// is first shown and whenever that changes, and fits the canvas to it, in the middle of the
// browser's window. Any other window without an owner (a box with no window above it) would
// stand at the canvas's top left corner: it is centred instead, frame included, when first
// shown and when the canvas changes size. Windows with an owner (the dialogs) stand where Qt
// puts them, over their owner.
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

// In web/library.js, as every call into the browser.
extern "C" {
// Tells the page the main window's fixed size, to which it fits the canvas.
void platterdash_tell_window_size(int width, int height);
}

namespace {

void Centre(QWindow* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(window->frameMargins());
    // A window larger than the canvas keeps its top left corner (and its title bar) in view.
    const QPoint corner(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                        area.top() + std::max(0, (area.height() - outer.height()) / 2));
    window->setFramePosition(corner);
}

// The page fits the canvas to a window of a size of its own; it ignores a size it already has.
void TellFixedSize(const QWindow* window) {
    if (window->minimumSize() == window->maximumSize())
        platterdash_tell_window_size(window->minimumWidth(), window->minimumHeight());
}

class TPlacer : public QObject {
public:
    explicit TPlacer(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        if (window->transientParent() != nullptr || window->type() == Qt::Popup ||
            window->type() == Qt::ToolTip || placed.contains(window))
            return false;
        placed.append(window);
        connect(window, &QObject::destroyed, this, [this, window] { placed.removeAll(window); });
        if (window->windowStates().testFlag(Qt::WindowFullScreen)) {
            // The canvas takes the window's size, and again whenever that size changes (a
            // language whose menu bar is taller makes the window taller). A widget's window
            // takes its fixed size without the minimum and maximum size signals, then is
            // resized to it: the new size is told on that.
            TellFixedSize(window);
            connect(window, &QWindow::widthChanged, this, [window] { TellFixedSize(window); });
            connect(window, &QWindow::heightChanged, this, [window] { TellFixedSize(window); });
            return false;
        }
        Centre(window);
        if (QScreen* screen = window->screen())
            connect(screen, &QScreen::availableGeometryChanged, window,
                    [window] { Centre(window); });
        return false;
    }

private:
    QList<QWindow*> placed; // seen once already
};

} // namespace

void PlaceNewWindows() { qApp->installEventFilter(new TPlacer(qApp)); }

bool BoxesKeptInMainWindow() { return true; }
