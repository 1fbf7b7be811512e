// The settings value on its own: the conversion rules of its ten items, text in and values out,
// and the text written back.
#include "settings/SettingsValue.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What the items read into; the fields not listed keep their defaults.
TSettingsValue Value(int32_t speed, bool senseMouseUp, bool restorePosition, int32_t highScore,
                     int32_t forks, int32_t dishes, bool playSound,
                     std::optional<int32_t> left = std::nullopt,
                     std::optional<int32_t> top = std::nullopt) {
    return {speed, senseMouseUp, restorePosition, highScore, forks, dishes, playSound, left, top};
}

} // namespace

TEST(SettingsValueTest, ReadTable) {
    struct TCase {
        const char* Name;
        const char* Text;
        bool Loads;
        TSettingsValue Read; // after the read, loaded or not: the items before a failure stay
    };
    const TSettingsValue defaults;
    const TCase cases[] = {
        {"empty text", "", false, defaults},
        {"six items: the seventh is missing", "250,-1,0,7,3,4", false,
         Value(250, true, false, 7, 3, 4, true)},
        {"seven items with the position off", "250,-1,0,7,3,4,0", true,
         Value(250, true, false, 7, 3, 4, false)},
        {"eight items with the position on: the top edge is missing", "250,-1,-1,7,3,4,0,120",
         false, Value(250, true, true, 7, 3, 4, false, 120)},
        {"ten items with the position on", "250,-1,-1,7,3,4,0,120,80,", true,
         Value(250, true, true, 7, 3, 4, false, 120, 80)},
        {"a position off the screen as it stands", "100,0,-1,0,6,8,-1,-5000,99999,", true,
         Value(100, false, true, 0, 6, 8, true, -5000, 99999)},
        {"booleans as words in any case, and any number", "100,True,FALSE,0,6,8,5", true,
         Value(100, true, false, 0, 6, 8, true)},
        {"booleans 1 and tRUE", "100,1,0,0,6,8,tRUE", true, Value(100, true, false, 0, 6, 8, true)},
        {"yes is no boolean", "250,yes,0,7,3,4,0", false, Value(250, false, true, 0, 6, 8, true)},
        {"hexadecimal behind a dollar sign or 0x", "$64,-1,0,0x7,3,4,0", true,
         Value(100, true, false, 7, 3, 4, false)},
        {"digits followed by letters", "12abc,-1,0,7,3,4,0", false, defaults},
        {"a decimal beyond 32 bits", "2147483648,0,0,0,6,8,-1", false, defaults},
        {"the 32-bit extremes", "-2147483648,0,0,2147483647,6,8,-1", true,
         Value(INT32_MIN, false, false, INT32_MAX, 6, 8, true)},
        {"blanks after the commas", "250, -1,  0,\t7, 3, 4, 0", true,
         Value(250, true, false, 7, 3, 4, false)},
        {"a blank inside an item shifts the later ones", "250,-1,0,7 1,3,4,0", true,
         Value(250, true, false, 7, 1, 3, true)},
        {"items in double quotes", "\"250\",-1,0,7,3,\"4\",0", true,
         Value(250, true, false, 7, 3, 4, false)},
        {"speed 0, a negative high score and 500 forks as they stand", "0,0,0,-25,500,0,-1", true,
         Value(0, false, false, -25, 500, 0, true)},
        {"a fork count that does not convert leaves both counts", "100,0,0,0,x,4,-1", false,
         Value(100, false, false, 0, 6, 8, true)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSettingsValue value;
        EXPECT_EQ(ReadSettingsValue(c.Text, value), c.Loads);
        EXPECT_EQ(value, c.Read);
    }
}

TEST(SettingsValueTest, WrittenTextAndBack) {
    const TSettingsValue value = Value(250, true, true, -7, 0, 32, false, -120, 80);
    const std::string text = SettingsValueText(value);
    EXPECT_EQ(text, "250,-1,-1,-7,0,32,0,-120,80,");
    TSettingsValue back;
    ASSERT_TRUE(ReadSettingsValue(text, back));
    EXPECT_EQ(back, value);
    // An unknown position is written as 0, 0; the last item is always empty.
    EXPECT_EQ(SettingsValueText(TSettingsValue()), "100,0,-1,0,6,8,-1,0,0,");
}

// Two copies sharing one file: whichever saves last keeps a high score the other saved, and a
// clear stands unless the other copy saved a new high score of its own meanwhile.
TEST(SettingsValueTest, MergedHighScoreTable) {
    const std::optional<int32_t> none;
    struct TCase {
        const char* Name;
        int32_t Mine;
        std::optional<int32_t> Loaded, File;
        int32_t Saved;
    };
    const TCase cases[] = {
        {"nobody changed it", 5, 5, 5, 5},
        {"this copy made a new high score", 9, 5, 5, 9},
        {"the other copy made one meanwhile", 5, 5, 9, 9},
        {"both did: the greater wins", 7, 5, 9, 9},
        {"both did: the greater wins, this time ours", 12, 5, 9, 12},
        {"this copy cleared it", 0, 5, 5, 0},
        {"the other copy cleared it", 5, 5, 0, 0},
        {"this copy cleared it, the other made a higher one", 0, 5, 9, 9},
        {"this copy cleared it, the other made a lower one than we knew", 0, 5, 3, 3},
        {"the file held no value at the start", 2, none, 9, 9},
        {"the file holds no value now", 2, 5, none, 2},
        {"neither held one", 4, none, none, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MergedHighScore(c.Mine, c.Loaded, c.File), c.Saved);
    }
}

// The position items on their own, as a window that cannot be placed keeps them: read with
// Restore Position on or off, split into items as the whole value is.
TEST(SettingsValueTest, PositionTable) {
    using TPosition = std::optional<std::pair<int32_t, int32_t>>;
    const struct {
        const char* Text;
        TPosition Read;
    } cases[] = {
        {"100,0,-1,5,6,8,0,300,200,", std::pair(300, 200)},
        {"100,0,0,5,6,8,0,-3,-30", std::pair(-3, -30)},
        {"100,0,0,5,6,8,0", std::nullopt},
        {"100,0,-1,5,6,8,0,300", std::nullopt},
        {"100,0,-1,5,6,8,0,300,x,", std::nullopt},
        {"100,0,-1,5,6 1,8,0,300,200,", std::pair(0, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReadSettingsPosition(c.Text), c.Read);
    }
}
