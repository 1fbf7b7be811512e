// The screen's touch, as far as the game's window fits itself to it.
#pragma once

#include <optional>

struct TTouchScreen {
    bool Now = false;       // the screen takes touches now (a browser's tools may switch it)
    double CssPerPixel = 1; // CSS pixels a logical pixel of the window is shown at
};

// The screen as the window fits itself to it, asked afresh at each call; none where the window
// stays as it is made for a mouse, touch screen or not: the desktops. In a web page (a phone, a
// tablet) the page tells (Platterdash.html: Module.platterdashScale).
std::optional<TTouchScreen> TouchScreen();
// The screen's keyboard offers its number pad (`numeric`) or its letters for the edit box that
// has just taken the focus; the desktops' input methods read the box's own hints.
void OfferNumberPad(bool numeric);
