// A web page's screen, as the browser and the page tell it.
#include "platform/TouchScreen.h"

// In web/library.js, as every call into the browser.
extern "C" {
// 1 where the screen takes fingers.
int platterdash_touch_screen();
// CSS pixels a game pixel; 1 where the page does not tell (a program loaded through another
// page).
double platterdash_css_per_pixel();
// Qt's input element takes the text of the screen's keyboard (the page has no other); its
// input mode chooses the keyboard as it takes the focus, after the edit box has.
void platterdash_number_pad(int numeric);
}

std::optional<TTouchScreen> TouchScreen() {
    return TTouchScreen{platterdash_touch_screen() != 0, platterdash_css_per_pixel()};
}

void OfferNumberPad(bool numeric) { platterdash_number_pad(numeric ? 1 : 0); }
