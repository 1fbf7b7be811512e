// The comma-separated list format of the settings value: splitting it into items and joining
// items back into it.
#include "settings/format/CommaText.h"

namespace {

// Code 0 is an ordinary character here: only 1 to 32 separate items.
bool IsBlank(char c) { return c >= 1 && c <= ' '; }

bool NeedsQuotes(const std::string& item) {
    for (char c : item)
        if (IsBlank(c) || c == '"' || c == ',') return true;
    return false;
}

} // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
    std::vector<std::string> items;
    size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
    };

    skipBlanks();
    while (pos < text.size()) {
        std::string item;
        if (text[pos] == '"') {
            // Runs to the matching closing quote, or to the end when there is none.
            ++pos;
            while (pos < text.size()) {
                if (text[pos] == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        item += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                item += text[pos++];
            }
        } else {
            size_t start = pos;
            while (pos < text.size() && text[pos] != ',' && !IsBlank(text[pos])) ++pos;
            item.assign(text.substr(start, pos - start));
        }
        items.push_back(std::move(item));

        skipBlanks();
        if (pos < text.size() && text[pos] == ',') {
            // Only a comma that is the very last character stands for a final empty item;
            // "1, " ends with the item "1".
            if (pos + 1 == text.size()) items.emplace_back();
            ++pos;
            skipBlanks();
        }
    }
    return items;
}

std::string JoinCommaText(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        const std::string& item = items[i];
        if (!NeedsQuotes(item)) {
            text += item;
            continue;
        }
        text += '"';
        for (char c : item) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}
