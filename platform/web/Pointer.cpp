// The pointer's place in a web page, as the page saw it last: Qt's own stays at the canvas's
// edge once the pointer has left across it.
#include "platform/Pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

// In web/library.js, as every call into the browser.
extern "C" {
// 1 with the pointer's place in game pixels from the canvas's corner written to `x` and `y`; 0
// while the page has no pointer; -1 from a page that does not report it (a program loaded
// through another page).
int platterdash_pointer(double* x, double* y);
}

std::optional<QPointF> PointerPosition() {
    double x = 0, y = 0;
    switch (platterdash_pointer(&x, &y)) {
    case -1: return QPointF(QCursor::pos());
    case 0: return std::nullopt;
    default: break;
    }
    // The canvas is Qt's screen: a point on it is one of the screen's.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QPointF(x, y) + (screen != nullptr ? QPointF(screen->geometry().topLeft()) : QPointF());
}
