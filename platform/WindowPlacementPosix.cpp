// The window manager places the windows.
#include "platform/WindowPlacement.h"

void PlaceNewWindows() {}
