// A web page's screen, as the browser and the page tell it.
#include "platform/TouchScreen.h"

#include <emscripten.h>

namespace {

// The body is JavaScript.
// clang-format off
EM_JS(int, platterdash_touch_screen, (), { return navigator.maxTouchPoints > 0 ? 1 : 0; });

// 1 where the page does not tell (a program loaded through another page).
EM_JS(double, platterdash_css_per_pixel, (), {
    var scale = Module["platterdashScale"];
    return scale ? scale() : 1;
});

// Qt's input element takes the text of the screen's keyboard (the page has no other); its
// input mode chooses the keyboard as it takes the focus, after the edit box has.
EM_JS(void, platterdash_number_pad, (int numeric), {
    for (var input of document.querySelectorAll("input"))
        input.inputMode = numeric ? "numeric" : "";
});
// clang-format on

} // namespace

std::optional<TTouchScreen> TouchScreen() {
    return TTouchScreen{platterdash_touch_screen() != 0, platterdash_css_per_pixel()};
}

void OfferNumberPad(bool numeric) { platterdash_number_pad(numeric ? 1 : 0); }
