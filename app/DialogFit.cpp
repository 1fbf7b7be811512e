// Dialogs on a desktop: the window manager places them on screens far larger than any box of
// the game, so nothing needs fitting.
#include "app/DialogFit.h"

void FitDialogsToScreen(QApplication&) {}
