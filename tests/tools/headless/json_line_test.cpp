// The runner's JSON text: every line is valid UTF-8 whatever bytes the game's
// text holds.
#include <gtest/gtest.h>

#include "json_line.h"

using namespace kollo2;

namespace {
TEST(JsonLine, TextKeepsWellFormedUtf8AndEscapesEveryOtherByteByItsNumber)
{
    struct Case {
        const char* text;
        const char* json;
    };
    const Case cases[] = {
        {"plain \"quoted\" \\", R"("plain \"quoted\" \\")"},
        {"tab\tnew\n", R"("tab\u0009new\u000a")"},
        {"K\xc3\xa9z \xe2\x82\xac \xf0\x9f\x92\xa3", "\"K\xc3\xa9z \xe2\x82\xac \xf0\x9f\x92\xa3\""}, // é € and a bomb
        {"K\xe9z", R"("K\u00e9z")"},                                  // a Latin-1 byte alone
        {"\xff\xfe\x80", R"("\u00ff\u00fe\u0080")"},                  // never UTF-8, a stray continuation
        {"\xc0\xaf", R"("\u00c0\u00af")"},                            // an overlong '/'
        {"\xed\xa0\x80", R"("\u00ed\u00a0\u0080")"},                  // a surrogate
        {"\xf4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"},        // past U+10FFFF
        {"cut \xe2\x82", R"("cut \u00e2\u0082")"},                    // cut short at the end
        {"\xe2\x82" "A", R"("\u00e2\u0082A")"},                       // cut short by a plain byte
    };
    for (const Case& c : cases) {
        JsonLine line;
        line.Field("name", c.text);
        EXPECT_EQ(line.Text(), std::string("{\"name\":") + c.json + "}") << c.json;
    }
}
} // namespace
