// Text boxes: focus by click, typing with Shift and key repeat, the width
// limit, Backspace, and the centred text with its blinking mark.
#include "menus/widget_text_box.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "widget_test_bench.h"

using namespace kollo2;

namespace {
class TextBoxTest : public testing::Test {
protected:
    TextBoxTest()
    {
        // The name entry box: 260 wide, so 200 units of text at 10 a character.
        box.LoadImages(bench.context, "frame.int", BlendMode::Translucent, WidgetKind::TextFrame);
        // 260 wide less 60 units of margin leaves the 200 units of text.
        box.Place(430, 330, 260, 40, 0.5f, OpaqueWhite);
    }

    // Text boxes take only a release flag, with no held flag. The default pointer (0, 0) is off
    // the box, so a plain update never clicks it.
    void Update(float elapsed = 0.01f, bool released = false, float mouseX = 0, float mouseY = 0)
    {
        box.Update(bench.context, mouseX, mouseY, elapsed, released);
    }
    // Presses the keys, lets the box take them, lets them go.
    std::string Type(std::initializer_list<int> keys)
    {
        for (int key : keys)
            bench.Press(key);
        // The countdown is cleared so that a wait left by an earlier keystroke cannot block this
        // one.
        box.keyCountdown = 0.0f;
        Update();
        for (int key : keys)
            bench.Press(key, false);
        return box.text;
    }

    WidgetTestBench bench;
    TextBox box;
};
} // namespace

TEST_F(TextBoxTest, AClickFocusesTheBoxForThatUpdateOnly)
{
    Update(0.01f, true, 500, 350);
    EXPECT_TRUE(box.focused);
    EXPECT_TRUE(box.clicked);
    EXPECT_EQ(box.state, WidgetState::OnClick);
    // A text frame shows its one picture even in the click state.
    EXPECT_EQ(box.currentImage, "frame.tga");
    Update(0.01f, false, 500, 350);
    EXPECT_FALSE(box.clicked);
    EXPECT_TRUE(box.focused);
    // A release on the frame's border is outside.
    TextBox other;
    // The second box is placed but has no pictures loaded, which is enough to test focus.
    other.Place(430, 330, 260, 40, 0.5f, OpaqueWhite);
    // x 430 is the frame's left edge, and the test expects a release there not to focus the box.
    other.Update(bench.context, 430, 350, 0.01f, true);
    EXPECT_FALSE(other.focused);
}

TEST_F(TextBoxTest, OnlyAFocusedBoxTypes)
{
    EXPECT_EQ(Type({'A'}), "");
    box.focused = true;
    // Without Shift, letter keys type lower case.
    EXPECT_EQ(Type({'A'}), "a");
}

TEST_F(TextBoxTest, EachKeyTypesItsCharacterWithAndWithoutShift)
{
    box.focused = true;
    struct Case {
        int key;
        const char* plain;
        const char* shifted;
    };
    // Shifted digits give the US layout's symbols. The keypad operators type only without Shift.
    // F1 and Numpad0 type nothing either way.
    for (const Case& c : {Case{'0', "0", ")"}, Case{'1', "1", "!"}, Case{'2', "2", "@"}, Case{'6', "6", "^"},
                          Case{'9', "9", "("}, Case{'Q', "q", "Q"}, Case{'M', "m", "M"}, Case{Vk::Space, " ", " "},
                          Case{Vk::Multiply, "*", ""}, Case{Vk::Add, "+", ""}, Case{Vk::Subtract, "-", ""},
                          Case{Vk::Divide, "/", ""}, Case{Vk::Semicolon, ";", ":"}, Case{Vk::Plus, "=", "+"},
                          Case{Vk::Comma, ",", "<"}, Case{Vk::Minus, "-", "_"}, Case{Vk::Period, ".", ">"},
                          Case{Vk::Slash, "/", "?"}, Case{Vk::Grave, "`", "~"}, Case{Vk::LeftBracket, "[", "{"},
                          Case{Vk::Backslash, "\\", "|"}, Case{Vk::RightBracket, "]", "}"},
                          Case{Vk::Apostrophe, "'", "\""}, Case{Vk::F1, "", ""}, Case{Vk::Numpad0, "", ""}}) {
        SCOPED_TRACE(c.key);
        box.text.clear();
        EXPECT_EQ(Type({c.key}), c.plain);
        box.text.clear();
        EXPECT_EQ(Type({Vk::Shift, c.key}), c.shifted);
    }
}

TEST_F(TextBoxTest, SeveralKeysDownAreAllTypedInTableOrder)
{
    box.focused = true;
    // The keys are typed in the order of the box's own key table, not the order they were pressed:
    // digits first, then Q before A, then space, then punctuation.
    EXPECT_EQ(Type({Vk::Space, 'A', 'Q', '5', Vk::Period}), "5qa .");
}

TEST_F(TextBoxTest, AHeldKeyRepeatsEvery015Seconds)
{
    box.focused = true;
    bench.Press('K');
    // The first update types at once and starts a 0.15 s wait.
    Update(0.1f);
    EXPECT_EQ(box.text, "k");
    EXPECT_FLOAT_EQ(box.keyCountdown, 0.15f);
    Update(0.1f); // 0.05 s still to wait
    EXPECT_EQ(box.text, "k");
    // 0.05 − 0.1 goes below zero, so the held key types again.
    Update(0.1f);
    EXPECT_EQ(box.text, "kk");
    // A key that types nothing starts no wait.
    bench.Press('K', false);
    bench.Press(Vk::Shift);
    // With Shift, Add maps to an empty string. Nothing is typed, so the countdown is not
    // restarted.
    bench.Press(Vk::Add);
    box.keyCountdown = 0.0f;
    Update(0.1f);
    EXPECT_EQ(box.text, "kk");
    EXPECT_LE(box.keyCountdown, 0.0f);
}

TEST_F(TextBoxTest, TypingStopsAtTheFrameWidthLessItsMarginsButBackspaceWorks)
{
    box.focused = true;
    box.text = std::string(19, 'x'); // 190 units: still room
    // 190 units is under the 200-unit limit, so A and B both go in during that one update, ending
    // at 210 units.
    EXPECT_EQ(Type({'A', 'B'}), std::string(19, 'x') + "ab");
    box.text = std::string(20, 'x'); // 200 units: full
    // At exactly 200 units the frame is full and A is refused.
    EXPECT_EQ(Type({'A'}), std::string(20, 'x'));
    // Backspace still works on a full box and starts the same 0.15 s wait as typing.
    EXPECT_EQ(Type({Vk::Back}), std::string(19, 'x'));
    EXPECT_FLOAT_EQ(box.keyCountdown, 0.15f);
    box.text.clear();
    // Backspace on empty text removes nothing and starts no wait.
    EXPECT_EQ(Type({Vk::Back}), "");
    EXPECT_LE(box.keyCountdown, 0.0f);
}

TEST_F(TextBoxTest, TheTextNeverPassesItsLongestLength)
{
    bench.font.widths.fill(0.0f); // glyphs without width never fill the frame
    box.focused = true;
    box.text = std::string(TextBox::MaxLength - 1, 'x');
    // From one short of MaxLength, only the first key in table order is kept.
    EXPECT_EQ(Type({'A', 'B', 'C'}).size(), TextBox::MaxLength);
    EXPECT_EQ(box.text.back(), 'a');
    EXPECT_STREQ(box.Text(), box.text.c_str());
}

TEST_F(TextBoxTest, TheMarkBlinksOnceAPeriodWhileFocused)
{
    box.focused = true;
    // The countdown is set to its 1-second period on the first focused update.
    Update(0.01f); // the blink countdown starts at its period
    EXPECT_FLOAT_EQ(box.blinkCountdown, 1.0f);
    Update(0.4f);
    EXPECT_NEAR(box.blinkCountdown, 0.6f, 1e-6);
    // 0.6 − 0.6 reaches zero, so the countdown is restored to the full period.
    Update(0.6f);
    EXPECT_FLOAT_EQ(box.blinkCountdown, 1.0f);
}

TEST_F(TextBoxTest, DrawsTheFrameThenTheTextCentredAndYellowWithItsMark)
{
    box.focused = true;
    box.text = "ab";
    struct Case {
        float blink;
        bool focused;
        size_t glyphs;
        float left; // pixels; each glyph is 8 pixels wide at scale 0.8
    };
    // Centre (430 + 130) * 0.8 = 448; without the mark it moves 6.2 units left.
    for (const Case& c : {Case{0.9f, true, 3, 448 - 12}, Case{0.3f, true, 2, (560 - 6.2f) * 0.8f - 8},
                          Case{0.9f, false, 2, 448 - 8}}) {
        SCOPED_TRACE(c.blink);
        bench.device.Reset();
        box.blinkCountdown = c.blink;
        box.focused = c.focused;
        box.Draw(bench.context);
        // One draw for the frame, then one draw per glyph for the shadow pass and one per glyph
        // for the text pass.
        ASSERT_EQ(bench.device.draws.size(), 1 + 2 * c.glyphs); // frame, shadow, text
        EXPECT_EQ(bench.device.draws[0].state.texture, bench.Picture("frame.tga"));
        const ScreenVertex& shadow = bench.device.draws[1].Vertex<ScreenVertex>(1);
        const ScreenVertex& text = bench.device.draws[1 + c.glyphs].Vertex<ScreenVertex>(1);
        EXPECT_NEAR(text.x, c.left, 1e-3);
        EXPECT_NEAR(text.y, 344 * 0.8f, 1e-3);
        // The shadow sits one pixel to the right of the text.
        EXPECT_NEAR(shadow.x, c.left + 1, 1e-3);
        // In alpha, red, green, blue order this is opaque yellow.
        EXPECT_EQ(text.color, MakeColor(255, 255, 255, 0));
        const RecordedDraw& last = bench.device.draws.back();
        // Glyphs are 16 pixels tall: 20 units × 0.8.
        EXPECT_NEAR(last.Vertex<ScreenVertex>(0).y - last.Vertex<ScreenVertex>(1).y, 16.0f, 1e-3);
        EXPECT_EQ(last.state.Get(RenderState::SrcBlend), static_cast<uint32_t>(Blend::SrcAlpha));
    }
}

TEST_F(TextBoxTest, AHiddenBoxNeitherTypesNorDraws)
{
    box.visible = false;
    box.focused = true;
    // A hidden box ignores keys even while it is focused.
    EXPECT_EQ(Type({'A'}), "");
    box.Draw(bench.context);
    EXPECT_TRUE(bench.device.draws.empty());
}
