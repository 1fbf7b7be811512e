// Qt keys as the classic virtual-key codes that the game and its menus speak.
#pragma once

#include <cstdint>

class QKeyEvent;

// The virtual-key code of a key event (Space 32, Enter and keypad Enter 13, F1 112, letters and
// digits as their upper-case characters), or 0 for a key that has none.
uint16_t VirtualKeyOf(const QKeyEvent* event);
