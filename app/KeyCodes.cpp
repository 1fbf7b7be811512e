// The key translation table.
#include "app/KeyCodes.h"

#include <QKeyEvent>

uint16_t VirtualKeyOf(const QKeyEvent* event) {
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Keypad digits have their own codes, 96 to 105.
        if (key <= Qt::Key_9 && (event->modifiers() & Qt::KeypadModifier))
            return uint16_t(96 + (key - Qt::Key_0));
        return uint16_t(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return uint16_t(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_Asterisk: return event->modifiers() & Qt::KeypadModifier ? 106 : 0;
    case Qt::Key_Plus: return event->modifiers() & Qt::KeypadModifier ? 107 : 187;
    case Qt::Key_Minus: return event->modifiers() & Qt::KeypadModifier ? 109 : 189;
    case Qt::Key_Period: return event->modifiers() & Qt::KeypadModifier ? 110 : 190;
    case Qt::Key_Slash: return event->modifiers() & Qt::KeypadModifier ? 111 : 191;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Comma: return 188;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
    }
}
