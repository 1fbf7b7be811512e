// The banner of the mode just entered: the title, "Ready." or the result. Draws once at the
// next step and ends; the banner stays in the bitmap until something draws over it.
#pragma once

#include "game/GameUnit.h"

#include <QString>

class TCanvas;
class TImageList;

// The words of the Ready banner and the result band's line, in the language in use. The line
// has a space at each end, which widens the band by one space beyond the words.
QString ReadyBannerText();
QString ResultBannerText(int32_t score, bool best);

// The whole field in the cloth's base green with one white line centred on it.
void DrawPlainBanner(TCanvas* canvas, const QString& text);
// The result band centred on the field, the text in white on light green and only the band
// filled, so the game's last frame stays visible around it; the cook left of the band and the
// creature right of it, each in its first picture (spCookProud, spCreature) when the game made or
// tied the high score.
void DrawResultBanner(TCanvas* canvas, const TImageList& sprites, int32_t score, bool best);

class TMessageUnit : public TGameUnit {
public:
    // A banner drawn again (redraw) puts the game's last frame back under the result band
    // before drawing it; a first one keeps that frame in the screen's Backdrop.
    explicit TMessageUnit(bool redraw = false);
    void Update() override;

private:
    bool FRedraw;
};
