// Reading and writing the settings value.
#include "settings/SettingsValue.h"

#include "settings/format/CommaText.h"
#include "settings/format/Convert.h"
#include "settings/format/IniFile.h"

#include <algorithm>
#include <vector>

// The lambdas share `next`, so each call takes the following item and the order of calls is the
// file format. A failed conversion leaves its field alone, but fields read earlier have already
// changed, so on false a caller may hold a mix of old and new.
bool ReadSettingsValue(std::string_view text, TSettingsValue& value) {
    const std::vector<std::string> items = SplitCommaText(text);
    size_t next = 0;
    auto integer = [&](int32_t& out) {
        return next < items.size() && TryStrToInt(items[next++], out);
    };
    auto boolean = [&](bool& out) {
        return next < items.size() && TryStrToBool(items[next++], out);
    };
    if (!integer(value.Speed) || !boolean(value.SenseMouseUp) || !boolean(value.RestorePosition) ||
        !integer(value.HighScore))
        return false;
    // The two counts are read before either is stored.
    int32_t forks = 0, dishes = 0;
    // With "6,x" here both counts keep what the caller passed in; the 6 is dropped too.
    if (!integer(forks) || !integer(dishes)) return false;
    value.ForkCount = forks;
    value.DishCount = dishes;
    if (!boolean(value.PlaySound)) return false;
    // With the position off, seven items are enough to succeed, and Left and Top stay untouched.
    if (value.RestorePosition) {
        int32_t left = 0, top = 0;
        if (!integer(left)) return false;
        value.Left = left;
        if (!integer(top)) return false;
        value.Top = top;
    }
    return true;
}

std::optional<std::pair<int32_t, int32_t>> ReadSettingsPosition(std::string_view text) {
    // The left and top edges are the eighth and ninth items.
    const std::vector<std::string> items = SplitCommaText(text);
    int32_t left = 0, top = 0;
    // The size test comes first because it guards the two indexes.
    if (items.size() < 9 || !TryStrToInt(items[7], left) || !TryStrToInt(items[8], top))
        return std::nullopt;
    return std::pair(left, top);
}

std::string SettingsValueText(const TSettingsValue& value) {
    // The defaults give "100,0,-1,0,6,8,-1,0,0,"; the empty last item leaves the trailing comma,
    // which SplitCommaText turns back into a tenth item.
    return JoinCommaText({IntToStr(value.Speed), BoolToStr(value.SenseMouseUp),
                          BoolToStr(value.RestorePosition), IntToStr(value.HighScore),
                          IntToStr(value.ForkCount), IntToStr(value.DishCount),
                          BoolToStr(value.PlaySound), IntToStr(value.Left.value_or(0)),
                          IntToStr(value.Top.value_or(0)), std::string()});
}

int32_t MergedHighScore(int32_t mine, std::optional<int32_t> loaded, std::optional<int32_t> file) {
    // Loaded 50, file 50, mine 0 gives 0: the clear stands.
    if (!file || file == loaded) return mine;
    // Loaded 50, mine 50, file 0 gives 0: the other copy's clear is taken, though it is lower.
    if (loaded && mine == *loaded) return *file;
    return std::max(mine, *file);
}

std::string ReadSettingsEntry(const TMemIniFile& ini) {
    return ini.ReadString(SettingsSection, SettingsKey, std::string_view());
}

void WriteSettingsEntry(TMemIniFile& ini, const TSettingsValue& value) {
    ini.WriteString(SettingsSection, SettingsKey, SettingsValueText(value));
}
