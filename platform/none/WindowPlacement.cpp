// For a system whose window manager places the windows.
#include "platform/WindowPlacement.h"

void PlaceNewWindows() {}
