// Text-to-number and number-to-text conversions of the settings file and the option commands.
#include "settings/format/Convert.h"

#include <limits>

namespace {

// Hex letters count in either base; the caller turns down a digit that is not below its base.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds only A to Z, whatever the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

// `value` is written only on success. Leading spaces are skipped, but a trailing one fails as a
// non-digit.
bool TryStrToInt(std::string_view text, int32_t& value) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    int base = 10;
    // The prefix follows the sign, so "-$10" is -16.
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        pos += 1;
    } else if (pos + 1 < text.size() && text[pos] == '0' &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    // Nothing left means no digits: "", "-", "$" and "0x" all fail here.
    if (pos == text.size()) return false;

    // The magnitude is limited before the sign is applied, so the one value whose magnitude
    // exceeds INT32_MAX, the minimum, is reachable only with "-".
    const uint32_t limit = negative ? uint32_t(std::numeric_limits<int32_t>::max()) + 1u
                                    : uint32_t(std::numeric_limits<int32_t>::max());
    uint32_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        int digit = DigitValue(text[pos]);
        if (digit < 0 || digit >= base) return false;
        // Tests magnitude * base + digit > limit without computing it, since that could wrap. For
        // "2147483648" the last step compares 214748364 with (2147483647 - 8) / 10 = 214748363 and
        // fails; with "-" the limit is one higher, the quotient is 214748364 and it passes.
        if (magnitude > (limit - uint32_t(digit)) / uint32_t(base)) return false;
        magnitude = magnitude * uint32_t(base) + uint32_t(digit);
    }
    // Negating while unsigned keeps the minimum from overflowing.
    value = negative ? int32_t(0u - magnitude) : int32_t(magnitude);
    return true;
}

// Numbers are tried first, and any but 0 is true. The words must match whole, so " 1" converts but
// " true" does not.
bool TryStrToBool(std::string_view text, bool& value) {
    int32_t number = 0;
    if (TryStrToInt(text, number)) {
        value = number != 0;
        return true;
    }
    if (EqualsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

std::string IntToStr(int32_t value) { return std::to_string(value); }

// TryStrToBool reads -1 back as true, being nonzero.
std::string BoolToStr(bool value) { return value ? "-1" : "0"; }
