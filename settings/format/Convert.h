// Text-to-number and number-to-text conversions of the settings file and the option commands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads a 32-bit signed integer: leading spaces skipped, an optional sign, then decimal digits
// or hexadecimal digits behind "$", "0x" or "0X"; nothing may follow, not even a space. Both
// forms must lie in -2147483648..2147483647 (so "$FFFFFFFF" fails, "-$80000000" is the minimum).
// On failure returns false and leaves value alone.
bool TryStrToInt(std::string_view text, int32_t& value);

// Reads a boolean: any text TryStrToInt accepts (zero is false, anything else true), or the
// words "True" and "False" in any letter case, with nothing around them. On failure returns
// false and leaves value alone.
bool TryStrToBool(std::string_view text, bool& value);

// Decimal, with "-" when negative, no blanks and no leading zeros.
std::string IntToStr(int32_t value);

// "-1" for true and "0" for false, the form the settings file has always held.
std::string BoolToStr(bool value);
