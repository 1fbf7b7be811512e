// The settings file's Values entry: ten comma-separated items holding the options, the high
// score and the window position, read and written as text; each option's default and range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class TMemIniFile;

// Where the value stands in the settings file.
constexpr std::string_view SettingsSection = "Settings";
constexpr std::string_view SettingsKey = "Values";

// The values the player may choose for each number option in the value dialog, whose prompts
// name them; Low and High are included.
struct TValueRange {
    int32_t Low;
    int32_t High;
};
constexpr TValueRange ForkCountRange{0, 32};
constexpr TValueRange DishCountRange{1, 32};
constexpr TValueRange SpeedRange{10, 1000}; // ms per game step

// Counts above this are pulled down to it when loaded: a fork or dish count of millions from a
// damaged file would hang every game start, and the file would never be saved again to mend
// it. The menus keep counts far below it. A speed above its range is pulled down to the top
// (at a step every few weeks no banner would ever be drawn). Low values load as they stand;
// the pacing treats a negative speed as 0.
constexpr int32_t MaxLoadedCount = 1000;

// The defaults are what a missing or broken file gives, and what the window starts with.
struct TSettingsValue {
    int32_t Speed = 100;         // ms per game step
    bool SenseMouseUp = false;   // click on button release
    bool RestorePosition = true; // apply Left and Top at start
    int32_t HighScore = 0;
    int32_t ForkCount = 6;
    int32_t DishCount = 8;
    bool PlaySound = true;
    std::optional<int32_t> Left; // the window's left edge, screen pixels
    std::optional<int32_t> Top;

    friend bool operator==(const TSettingsValue&, const TSettingsValue&) = default;
};

// Reads the items in order and stops at the first one that is missing or does not convert,
// returning false; the fields read before it keep what was read. Left and Top are read only
// when RestorePosition reads true; the tenth item is never read.
bool ReadSettingsValue(std::string_view text, TSettingsValue& value);

// The window position items (left, top) as the text holds them, read whether or not Restore
// Position is on; nothing unless both are there and convert.
std::optional<std::pair<int32_t, int32_t>> ReadSettingsPosition(std::string_view text);

// All ten items: the fields in order, the position (0 where unknown), and an empty last item.
std::string SettingsValueText(const TSettingsValue& value);

// The high score to save when several copies of the game share one file. `mine` is this copy's,
// `loaded` what the file held when this copy read it and `file` what it holds now (each none
// where the file held no readable value). A side that did not change the high score since the
// load gives way to the other, so a clear made in one copy is kept when the other copy made no
// new high score; where both changed it, the greater wins, so a clear never wipes out a higher
// score that another copy saved meanwhile and this copy never saw.
int32_t MergedHighScore(int32_t mine, std::optional<int32_t> loaded, std::optional<int32_t> file);

// The value's text in an ini file, empty when the section or key is missing; and the value
// written there, replacing the entry where it stands or adding it at the end of its section.
std::string ReadSettingsEntry(const TMemIniFile& ini);
void WriteSettingsEntry(TMemIniFile& ini, const TSettingsValue& value);
