// A desktop's window is made for a mouse, whatever the screen.
#include "platform/TouchScreen.h"

std::optional<TTouchScreen> TouchScreen() { return std::nullopt; }

void OfferNumberPad(bool) {}
