// The keys the game reads.
#include "app/KeyCodes.h"

#include "game/GameSystem.h"

#include <QKeyEvent>

// Only key() is looked at, so modifiers and auto-repeat change nothing: Shift+Space still gives
// vkSpace.
uint16_t VirtualKeyOf(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Space: return vkSpace;
    default: return 0;
    }
}
