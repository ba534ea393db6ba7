/*
 * Tests the input layer in three parts. ButtonEdges turns per-frame mouse readings into down and
 * released flags that last until ClearButtonEdges ends the frame. GameInput wraps a ScriptedInput
 * source and reads the mouse as zeroed until OpenMouse, and again whenever the source reports the
 * mouse unavailable. SdlInput latches presses seen as SDL events, so a key pressed and released
 * between frames still reads as down for exactly one frame, until EndFrame. The last test pins the
 * scancode-to-key-code table.
 */
#include <gtest/gtest.h>

#include "platform/scripted_input.h"
#include "platform/sdl_input.h"
#include "platform/keyboard.h"
#include "platform/virtual_keys.h"
#include "platform/game_input.h"

using namespace kollo2;

namespace {
// Builds a reading with only the two buttons set; 0x80 is the value these tests treat as pressed,
// and every other field keeps its default.
MouseState Buttons(bool left, bool right)
{
    MouseState s;
    s.buttons[0] = left ? 0x80 : 0;
    s.buttons[1] = right ? 0x80 : 0;
    return s;
}

TEST(ButtonEdges, AClickAcrossTwoFramesIsDownThenReleased)
{
    ButtonEdges e;
    UpdateButtonEdges(e, Buttons(true, false));
    EXPECT_TRUE(e.leftDown);
    EXPECT_FALSE(e.leftReleased);
    // ClearButtonEdges carries leftDown into leftWasDown and clears it. That is what lets the next
    // up reading report leftReleased, and the clear after that drops both flags.
    ClearButtonEdges(e);
    EXPECT_TRUE(e.leftWasDown);
    EXPECT_FALSE(e.leftDown);

    UpdateButtonEdges(e, Buttons(false, false));
    EXPECT_TRUE(e.leftReleased);
    EXPECT_FALSE(e.leftDown);
    ClearButtonEdges(e);
    EXPECT_FALSE(e.leftWasDown);
    EXPECT_FALSE(e.leftReleased);
}

TEST(ButtonEdges, HeldButtonNeverReleasesAndRightIsIndependent)
{
    ButtonEdges e;
    // Over three held frames, each reading sets rightDown again after the clear, and no released
    // flag appears while the button stays down.
    for (int frame = 0; frame < 3; ++frame) {
        UpdateButtonEdges(e, Buttons(false, true));
        EXPECT_TRUE(e.rightDown);
        EXPECT_FALSE(e.rightReleased);
        EXPECT_FALSE(e.leftDown);
        ClearButtonEdges(e);
    }
    UpdateButtonEdges(e, Buttons(false, false));
    EXPECT_TRUE(e.rightReleased);
    EXPECT_FALSE(e.leftReleased);
}

TEST(ButtonEdges, FlagsAreOnlySetNeverClearedByAReading)
{
    ButtonEdges e;
    UpdateButtonEdges(e, Buttons(true, false));
    UpdateButtonEdges(e, Buttons(false, false)); // a second reading in the same frame
    // A reading can only raise flags, so the up reading later in the same frame leaves leftDown
    // set until ClearButtonEdges.
    EXPECT_TRUE(e.leftDown);
}

TEST(GameInput, NoMouseReadsAsStillAndUp)
{
    ScriptedInput source;
    source.next = Buttons(true, true);
    source.next.x = 7;
    // GameInput reads through the source only between OpenMouse and the source losing the mouse.
    // At other times it hands back position 0 and no buttons, even though the source holds x 7 and
    // both buttons down.
    GameInput input(source);
    MouseState state;
    input.ReadMouse(state); // not opened yet
    EXPECT_EQ(state.x, 0);
    EXPECT_FALSE(state.ButtonDown(0));

    input.OpenMouse();
    input.ReadMouse(state);
    EXPECT_EQ(state.x, 7);
    EXPECT_TRUE(state.ButtonDown(1));

    source.mouseAvailable = false; // another program took it
    input.ReadMouse(state);
    EXPECT_EQ(state.x, 0);
    EXPECT_FALSE(state.ButtonDown(0));
}

TEST(GameInput, AnyKeyLooksAtEveryCodeUpTo259)
{
    ScriptedInput source;
    GameInput input(source);
    EXPECT_FALSE(input.AnyKeyDown());
    // 259 is the highest code AnyKeyDown checks, and mouse button codes count as keys too.
    source.keys[259] = true;
    EXPECT_TRUE(input.AnyKeyDown());
    source.keys[259] = false;
    source.keys[Vk::LeftButton] = true;
    EXPECT_TRUE(input.AnyKeyDown());
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0)
{
    // Zero-initialising the event leaves every other field defined; repeat defaults to 0, a first
    // press rather than an auto-repeat.
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

// Down and up again between two frames (no key is down on the machine
// running the test): the press reads down in the next frame and in no other.
TEST(SdlInput, APressReleasedBeforeTheFrameIsSeenInExactlyOneFrame)
{
    struct Case {
        SDL_Event down;
        SDL_Event up;
        int key;
    };
    const Case cases[] = {
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE), Vk::Space},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT), KeyEvent(SDL_KEYUP, SDL_SCANCODE_RSHIFT), Vk::Shift},
        {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
         Vk::LeftButton},
        {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
         Vk::RightButton},
    };
    SdlInput input;
    for (const Case& c : cases) {
        // Each case starts with no latched key, which proves the previous case's EndFrame cleared
        // its latch.
        ASSERT_FALSE(input.KeyDown(c.key)) << c.key;
        input.Notice(c.down);
        // Both events arrive before the frame reads, so the live keyboard state already shows the
        // key up and only the latch can make KeyDown true.
        input.Notice(c.up);
        EXPECT_TRUE(input.KeyDown(c.key)) << c.key;
        EXPECT_TRUE(input.KeyDown(c.key)) << "as often as the frame asks";
        EXPECT_FALSE(input.KeyDown(Vk::Return)) << "only the key pressed";
        // EndFrame drops the latch, so the press is gone in the next frame.
        input.EndFrame();
        EXPECT_FALSE(input.KeyDown(c.key)) << c.key;
    }
}

// A held key reads as held from the keyboard's own state; its repeats latch
// nothing, so none of them outlives the key.
TEST(SdlInput, RepeatsOfAHeldKeyAreNotLatched)
{
    SdlInput input;
    // Repeat flag 1 marks an auto-repeat; it latches nothing, so with the key not really held
    // KeyDown stays false.
    input.Notice(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1));
    EXPECT_FALSE(input.KeyDown(Vk::Escape));
}

TEST(VirtualKeys, ScancodesMapToTheGamesKeyCodes)
{
    struct Case {
        SDL_Scancode scancode;
        int vk;
    };
    const Case cases[] = {
        {SDL_SCANCODE_LEFT, 0x25}, {SDL_SCANCODE_UP, 0x26}, {SDL_SCANCODE_RIGHT, 0x27}, {SDL_SCANCODE_DOWN, 0x28},
        {SDL_SCANCODE_SPACE, 0x20}, {SDL_SCANCODE_ESCAPE, 0x1B}, {SDL_SCANCODE_RETURN, 0x0D},
        {SDL_SCANCODE_TAB, 0x09}, {SDL_SCANCODE_BACKSPACE, 0x08}, {SDL_SCANCODE_A, 'A'}, {SDL_SCANCODE_Q, 'Q'},
        {SDL_SCANCODE_Z, 'Z'}, {SDL_SCANCODE_0, '0'}, {SDL_SCANCODE_1, '1'}, {SDL_SCANCODE_9, '9'},
        {SDL_SCANCODE_KP_MULTIPLY, 0x6A}, {SDL_SCANCODE_KP_PLUS, 0x6B}, {SDL_SCANCODE_KP_MINUS, 0x6D},
        {SDL_SCANCODE_KP_DIVIDE, 0x6F}, {SDL_SCANCODE_SEMICOLON, 0xBA}, {SDL_SCANCODE_EQUALS, 0xBB},
        {SDL_SCANCODE_COMMA, 0xBC}, {SDL_SCANCODE_MINUS, 0xBD}, {SDL_SCANCODE_PERIOD, 0xBE},
        {SDL_SCANCODE_SLASH, 0xBF}, {SDL_SCANCODE_GRAVE, 0xC0}, {SDL_SCANCODE_LEFTBRACKET, 0xDB},
        {SDL_SCANCODE_BACKSLASH, 0xDC}, {SDL_SCANCODE_RIGHTBRACKET, 0xDD}, {SDL_SCANCODE_APOSTROPHE, 0xDE},
        {SDL_SCANCODE_LSHIFT, 0xA0}, {SDL_SCANCODE_RSHIFT, 0xA1}, {SDL_SCANCODE_F1, 0x70},
        {SDL_SCANCODE_KP_0, 0x60}, {SDL_SCANCODE_KP_9, 0x69}, {SDL_SCANCODE_F13, 0},
    };
    // Letters and digits map to their own characters, keypad digits run from 0x60 to 0x69, and a
    // scancode with no entry, such as F13, gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOfScancode(c.scancode), c.vk) << "scancode " << c.scancode;
}
} // namespace
