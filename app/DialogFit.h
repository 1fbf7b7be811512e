// Keeping every dialog and message box of the program inside the screen it stands on.
#pragma once

class QApplication;

// From now on, fits each dialog, message box and the help viewer of `application` into its
// screen whenever it is shown or lays itself out again: the whole box, its buttons included,
// in view, where the platform keeps boxes inside the main window (BoxesKeptInMainWindow: a web
// page, whose screen is the game's own window). A desktop's screens are far larger than any box
// of the game and its window manager places them: nothing changes there.
void FitDialogsToScreen(QApplication& application);
