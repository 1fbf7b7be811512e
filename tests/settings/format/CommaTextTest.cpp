// Splitting and joining the comma text of the settings value.
#include "settings/format/CommaText.h"

#include <gtest/gtest.h>

using TItems = std::vector<std::string>;

TEST(CommaTextTest, SplitTable) {
    struct TCase {
        std::string Text;
        TItems Items;
    };
    const TCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"100,0,-1,0,6,8,-1,120,80,", {"100", "0", "-1", "0", "6", "8", "-1", "120", "80", ""}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {"a, ,b", {"a", "", "b"}},
        {",,", {"", "", ""}},
        // Blanks after a comma are skipped; a blank inside an item splits it in two.
        {"1, 2,  3", {"1", "2", "3"}},
        {"1 2,3", {"1", "2", "3"}},
        {"1 ,2", {"1", "2"}},
        {"  \t1,2", {"1", "2"}},
        {"1\r\n2", {"1", "2"}},
        // Only a comma that is the very last character adds the final empty item.
        {"1, ", {"1"}},
        {"1 ", {"1"}},
        // Quoted items keep blanks and commas; a doubled quote is one quote.
        {"\"a b\",c", {"a b", "c"}},
        {"\"a,b\"", {"a,b"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"\"", {""}},
        {"\"\",x", {"", "x"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"\"open", {"open"}},
        {"a\"b", {"a\"b"}},
        {"x, \"y z\" ,w", {"x", "y z", "w"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("text \"" + c.Text + "\"");
        EXPECT_EQ(SplitCommaText(c.Text), c.Items);
    }
}

TEST(CommaTextTest, JoinTable) {
    struct TCase {
        TItems Items;
        std::string Text;
    };
    const TCase cases[] = {
        {{}, ""},
        {{""}, ""},
        {{"100", "0", "-1", "0", "6", "8", "-1", "120", "80", ""}, "100,0,-1,0,6,8,-1,120,80,"},
        {{"", "a"}, ",a"},
        {{"a", "", "b"}, "a,,b"},
        {{"a b"}, "\"a b\""},
        {{"a,b"}, "\"a,b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"\x01"}, "\"\x01\""},
        {{"a;b=c"}, "a;b=c"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("text \"" + c.Text + "\"");
        EXPECT_EQ(JoinCommaText(c.Items), c.Text);
    }
}

// Whatever join writes, split reads back, except that a lone empty item is written as nothing.
TEST(CommaTextTest, JoinThenSplitRoundTrips) {
    const TItems lists[] = {
        {"100", "0", "-1", "0", "6", "8", "-1", "120", "80", ""},
        {"a b", "", "\"", ",", " lead", "trail ", "x\"y\"z"},
        {"", ""},
        {"\r\n", "plain"},
    };
    for (const TItems& items : lists) EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
}
