// The banner of the mode just entered: the title, "Ready." or the result. Draws once at the
// next step and ends; the banner stays in the bitmap until something draws over it.
#pragma once

#include "game/GameUnit.h"

#include <QString>

class TMessageUnit : public TGameUnit {
public:
    TMessageUnit();
    void Update() override;

private:
    void DrawTitle();
    void DrawReady();
    void DrawResult();
    // The whole field in the tablecloth's base green with one white line centred on it.
    void DrawPlain(const QString& text);
};
