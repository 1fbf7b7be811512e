// What a touch screen changes in the game's window where the platform has the window fit
// itself to one (a web page; platform/TouchScreen.h). On the desktops nothing: a tap there is a
// click, and the window is made for a mouse. In a web page on a touch screen (a phone, a
// tablet) the menus' rows are a finger's height, a tap on the result starts the next game as
// Space does, a tap on an edit box whose whole text is selected keeps it selected for the
// typing that replaces it, and an edit box for a number asks the screen's keyboard for its
// number pad.
#pragma once

class QMainWindow;

// Fits `window` (the main window, its menus and its play field, the central widget) and every
// edit box of the program to the screen as above; called once, after the window is built.
void FitToTouch(QMainWindow& window);
