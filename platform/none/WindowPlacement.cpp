// For a system whose window manager places the windows, on screens far larger than any box of
// the game.
#include "platform/WindowPlacement.h"

void PlaceNewWindows() {}

bool BoxesKeptInMainWindow() { return false; }
