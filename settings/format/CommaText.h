// The comma-separated list format of the settings value: splitting it into items and joining
// items back into it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits comma text into its items. Blanks and control characters (codes 1 to 32) separate
// items as well as commas do, so "1 2" is two items; an item in double quotes may hold them, a
// doubled quote inside standing for one. A comma at the very end adds one final empty item,
// two commas in a row an empty item between them; empty text gives no items.
std::vector<std::string> SplitCommaText(std::string_view text);

// Joins items with ",". An item holding a blank or control character, a double quote or a comma
// is written in double quotes with inner quotes doubled; an empty item is written as nothing.
std::string JoinCommaText(const std::vector<std::string>& items);
