// For a system whose windows are made for a mouse, whatever the screen (the desktops).
#include "platform/TouchScreen.h"

std::optional<TTouchScreen> TouchScreen() { return std::nullopt; }

void OfferNumberPad(bool) {}
