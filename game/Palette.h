// The play field's colours, each named once: the tablecloth's three greens and the banners'
// white text.
#pragma once

#include "platform/Types.h"

constexpr TColor BaseGreen = RGBColor(0, 192, 0);  // the cloth, and the plain banners' field
constexpr TColor LightGreen = RGBColor(0, 224, 0); // the light tiles, and the result band
constexpr TColor DarkGreen = RGBColor(0, 160, 0);  // where the light strips cross
constexpr TColor BannerWhite = RGBColor(255, 255, 255);
