// The cursor property over Qt's override cursor.
#include "draw/Screen.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// Turns each switch between hidden and shown into one push or pop on Qt's stack of override
// cursors.
TScreen TheScreen;
}

TScreen* const Screen = &TheScreen;

void TScreen::SetCursor(int cursor) {
    bool hide = cursor == crNone;
    bool hidden = FCursor == crNone;
    FCursor = cursor;
    // A change between two visible values stops here too, with FCursor already updated.
    if (hide == hidden || !qGuiApp) return;
    if (hide)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}
