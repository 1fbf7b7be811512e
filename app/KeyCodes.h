// Qt keys as the virtual-key codes that the game reacts to.
#pragma once

#include <cstdint>

class QKeyEvent;

// The virtual-key code of a key the game reads (Space 32, Enter and keypad Enter 13), or 0 for
// any other key: the game ignores every other code.
uint16_t VirtualKeyOf(const QKeyEvent* event);
