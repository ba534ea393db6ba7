// Field conversions behave like atoi/atof on the texts a file can hold, without
// their undefined corners.
#include <gtest/gtest.h>

#include "saves/saved_text_fields.h"

using namespace kollo2;

TEST(SavedTextFields, IntegersReadLikeAtoiAndStopAtTheRangeEnds)
{
    struct Case {
        const char* field;
        int32_t value;
    };
    // Parsing takes optional spaces and a sign, then digits up to the first other character. No
    // digits gives 0, and values past the int32 range stop at INT32_MAX or INT32_MIN.
    for (Case c : {Case{"42", 42}, Case{"  -17", -17}, Case{"+8", 8}, Case{"12abc", 12}, Case{"", 0},
                   Case{"abc", 0}, Case{"-", 0}, Case{"2147483647", 2147483647},
                   Case{"2147483648", 2147483647}, Case{"-2147483648", INT32_MIN},
                   Case{"-99999999999999999999", INT32_MIN}})
        EXPECT_EQ(FieldToInt(c.field), c.value) << '"' << c.field << '"';
}

TEST(SavedTextFields, RealsReadLikeAtofButNeverInfiniteOrNan)
{
    struct Case {
        const char* field;
        double value;
    };
    // As with atof, a trailing x is ignored and a doubled sign gives 0. An infinite or NaN result,
    // including the overflow of 1e999, reads as 0.
    for (Case c : {Case{"12.500000", 12.5}, Case{" -0.25x", -0.25}, Case{"+3", 3.0}, Case{"", 0.0},
                   Case{"+-3", 0.0}, Case{"inf", 0.0}, Case{"nan", 0.0}, Case{"1e999", 0.0}})
        EXPECT_EQ(FieldToReal(c.field), c.value) << '"' << c.field << '"';
}

TEST(SavedTextFields, WritesEachFieldFollowedByATabAndSplitsThemBack)
{
    std::string text;
    AppendIntField(text, -5);
    AppendRealField(text, 0.1);
    AppendStringField(text, "");
    AppendStringField(text, "name");
    EXPECT_EQ(text, "-5\t0.100000\t\tname\t");
    // Every field ends with a tab, so the final tab opens no empty field. A last field without a
    // tab is still returned, and empty text has no fields.
    EXPECT_EQ(SplitFields(text), (std::vector<std::string_view>{"-5", "0.100000", "", "name"}));
    EXPECT_EQ(SplitFields("a\tb"), (std::vector<std::string_view>{"a", "b"}));
    EXPECT_TRUE(SplitFields("").empty());
}
