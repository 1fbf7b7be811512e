// Integer and boolean conversions of the settings file and the option commands.
#include "settings/format/Convert.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// The two ends of the 32-bit range, where the tables below put their edges: Max32 converts and one
// more fails.
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

struct TIntCase {
    const char* Text;
    std::optional<int32_t> Expected; // empty: the text must fail
};

// A minus sign applies to the whole hexadecimal number, so "-$10" is 16 negated, -16. Hexadecimal
// is held to the signed range too: "$80000000" is 2147483648 and fails, although it fits in 32
// bits, while "-$80000000" is exactly Min32. Leading spaces are skipped, but a leading tab or a
// trailing space fails.
const TIntCase IntCases[] = {
    {"0", 0},
    {"100", 100},
    {"007", 7},
    {"+12", 12},
    {"-5", -5},
    {"   42", 42},
    {" -42", -42},
    {"2147483647", Max32},
    {"-2147483648", Min32},
    {"00000000000000000000123", 123},
    {"$64", 100},
    {"$ff", 255},
    {"0x64", 100},
    {"0X64", 100},
    {"-$10", -16},
    {"+0x10", 16},
    {"$7FFFFFFF", Max32},
    {"-$80000000", Min32},
    {"-0x80000000", Min32},
    {"$0", 0},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"-$", std::nullopt},
    {"12 ", std::nullopt},
    {"12a", std::nullopt},
    {"1.5", std::nullopt},
    {"- 5", std::nullopt},
    {"--5", std::nullopt},
    {"\t5", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999", std::nullopt},
    {"$80000000", std::nullopt},
    {"$FFFFFFFF", std::nullopt},
    {"-$80000001", std::nullopt},
    {"$100000000", std::nullopt},
    {"$fg", std::nullopt},
    {"0x$10", std::nullopt},
    {"x10", std::nullopt},
    {"abc", std::nullopt},
};

} // namespace

TEST(ConvertTest, StrToIntTable) {
    for (const TIntCase& c : IntCases) {
        SCOPED_TRACE(std::string("text \"") + c.Text + "\"");
        // No row expects 12345, so a write made on a failing text would show.
        int32_t value = 12345;
        bool ok = TryStrToInt(c.Text, value);
        ASSERT_EQ(ok, c.Expected.has_value());
        EXPECT_EQ(value, c.Expected.value_or(12345)); // untouched on failure
    }
}

TEST(ConvertTest, StrToBoolTable) {
    struct TCase {
        const char* Text;
        std::optional<bool> Expected;
    };
    // Numbers follow the integer rules, so " 0" converts despite its leading space. The words must
    // match whole: " True" fails.
    const TCase cases[] = {
        {"0", false},
        {"-1", true},
        {"1", true},
        {"5", true},
        {"$0", false},
        {"0x10", true},
        {" 0", false},
        {"True", true},
        {"TRUE", true},
        {"tRuE", true},
        {"False", false},
        {"false", false},
        {"FaLsE", false},
        {"", std::nullopt},
        {"yes", std::nullopt},
        {"T", std::nullopt},
        {" True", std::nullopt},
        {"True ", std::nullopt},
        {"Truex", std::nullopt},
        {"1 ", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.Text + "\"");
        // Both start values are needed: a failed conversion that stored false would go unnoticed
        // if the variable were already false.
        for (bool start : {false, true}) {
            bool value = start;
            ASSERT_EQ(TryStrToBool(c.Text, value), c.Expected.has_value());
            EXPECT_EQ(value, c.Expected.value_or(start));
        }
    }
}

TEST(ConvertTest, ToStrWritesTheSettingsFileForms) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(120), "120");
    EXPECT_EQ(IntToStr(-80), "-80");
    EXPECT_EQ(IntToStr(Max32), "2147483647");
    EXPECT_EQ(IntToStr(Min32), "-2147483648");
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
    // Min32 is the delicate one, as its magnitude, 2147483648, does not fit in an int32_t.
    for (int32_t v : {Min32, -1, 0, 1, Max32}) {
        int32_t back = 0;
        ASSERT_TRUE(TryStrToInt(IntToStr(v), back));
        EXPECT_EQ(back, v);
    }
    for (bool b : {false, true}) {
        // Starting from the opposite value catches a conversion that reports success without
        // storing anything.
        bool back = !b;
        ASSERT_TRUE(TryStrToBool(BoolToStr(b), back));
        EXPECT_EQ(back, b);
    }
}
