// Keeping every dialog and message box of the program inside the screen it stands on.
#pragma once

class QApplication;

// From now on, fits each dialog, message box and the help viewer of `application` into its
// screen whenever it is shown or lays itself out again: the whole box, its buttons included,
// in view. One file each kind of screen implements it: DialogFit.cpp for a desktop, whose
// screens are far larger than any box of the game and whose window manager places them;
// DialogFitWeb.cpp for a web page, whose screen is the game's own window.
void FitDialogsToScreen(QApplication& application);
