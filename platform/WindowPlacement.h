// Where the program's windows first appear, where the system has no window manager to choose.
#pragma once

// From now on, places each window of the program that has no owner (the main window, a box
// with no window above it) when it is first shown. In a web page the main window fills the
// page's canvas, which the page fits to the window's fixed size in the middle of the browser's
// window; a box without an owner stands in the middle of the canvas. Windows with an owner (the
// dialogs) stand where Qt puts them, over their owner. On the desktop the window manager places
// windows: nothing to do.
void PlaceNewWindows();
// Whether every dialog and box must be kept inside the main window, which is then the whole
// screen: in a web page, where the canvas is the game's window and no larger; not on the
// desktops, whose screens are far larger and whose window managers place the boxes.
bool BoxesKeptInMainWindow();
