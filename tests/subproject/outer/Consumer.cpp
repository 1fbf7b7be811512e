// A program of the outer project that uses the game's libraries through their headers, compiled
// at this compiler's default language standard: the standard those headers need comes with them.
#include "app/GameForm.h"
#include "game/GameSystem.h"
#include "settings/SettingsValue.h"

int main() {
    // The defaulted comparison, a call into the settings layer, the game's access point.
    const TSettingsValue defaults;
    const bool sound = defaults == TSettingsValue{} && !SettingsValueText(defaults).empty();
    return sound && GameSystem == nullptr ? 0 : 1;
}
