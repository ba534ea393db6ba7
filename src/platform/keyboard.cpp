/*
 * Translates SDL scancodes into the game's virtual-key codes and answers whether a virtual key is
 * down. VirtualKeyOfScancode maps one scancode. ScancodesOfKeys inverts that mapping once, over
 * every scancode, into a table from each virtual key to the scancodes that press it, and adds the
 * left and right keys under the generic Shift, Control and Menu codes. KeyDownIn answers for the
 * mouse buttons from a button mask and for other keys from that table against a keyboard state
 * array. SdlKeyDown feeds it SDL's current keyboard and mouse state.
 */
#include "platform/keyboard.h"

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/virtual_keys.h"

namespace kollo2 {

int VirtualKeyOfScancode(SDL_Scancode s)
{
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return Vk::LetterA + (s - SDL_SCANCODE_A);
    // SDL numbers 1 to 9 before 0, so the 0 key is mapped on its own below and SDL_SCANCODE_1
    // gives Digit0 + 1.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return Vk::Digit0 + 1 + (s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return Vk::F1 + (s - SDL_SCANCODE_F1);
    // The keypad follows the same order as the digit row, so keypad 0 is also mapped on its own
    // below.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return Vk::Numpad0 + 1 + (s - SDL_SCANCODE_KP_1);
    switch (s) {
    case SDL_SCANCODE_0: return Vk::Digit0;
    case SDL_SCANCODE_KP_0: return Vk::Numpad0;
    case SDL_SCANCODE_BACKSPACE: return Vk::Back;
    case SDL_SCANCODE_TAB: return Vk::Tab;
    case SDL_SCANCODE_RETURN: return Vk::Return;
    // Both Enter keys give Return, so Return's entry in the table lists two scancodes.
    case SDL_SCANCODE_KP_ENTER: return Vk::Return;
    case SDL_SCANCODE_PAUSE: return Vk::Pause;
    case SDL_SCANCODE_CAPSLOCK: return Vk::Capital;
    case SDL_SCANCODE_ESCAPE: return Vk::Escape;
    case SDL_SCANCODE_SPACE: return Vk::Space;
    case SDL_SCANCODE_PAGEUP: return Vk::Prior;
    case SDL_SCANCODE_PAGEDOWN: return Vk::Next;
    case SDL_SCANCODE_END: return Vk::End;
    case SDL_SCANCODE_HOME: return Vk::Home;
    case SDL_SCANCODE_LEFT: return Vk::Left;
    case SDL_SCANCODE_UP: return Vk::Up;
    case SDL_SCANCODE_RIGHT: return Vk::Right;
    case SDL_SCANCODE_DOWN: return Vk::Down;
    case SDL_SCANCODE_INSERT: return Vk::Insert;
    case SDL_SCANCODE_DELETE: return Vk::Delete;
    case SDL_SCANCODE_LGUI: return Vk::LeftWindows;
    case SDL_SCANCODE_RGUI: return Vk::RightWindows;
    case SDL_SCANCODE_KP_MULTIPLY: return Vk::Multiply;
    case SDL_SCANCODE_KP_PLUS: return Vk::Add;
    case SDL_SCANCODE_KP_MINUS: return Vk::Subtract;
    case SDL_SCANCODE_KP_PERIOD: return Vk::Decimal;
    case SDL_SCANCODE_KP_DIVIDE: return Vk::Divide;
    case SDL_SCANCODE_NUMLOCKCLEAR: return Vk::NumLock;
    case SDL_SCANCODE_SCROLLLOCK: return Vk::Scroll;
    case SDL_SCANCODE_LSHIFT: return Vk::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Vk::RightShift;
    case SDL_SCANCODE_LCTRL: return Vk::LeftControl;
    case SDL_SCANCODE_RCTRL: return Vk::RightControl;
    case SDL_SCANCODE_LALT: return Vk::LeftMenu;
    case SDL_SCANCODE_RALT: return Vk::RightMenu;
    case SDL_SCANCODE_SEMICOLON: return Vk::Semicolon;
    case SDL_SCANCODE_EQUALS: return Vk::Plus;
    case SDL_SCANCODE_COMMA: return Vk::Comma;
    case SDL_SCANCODE_MINUS: return Vk::Minus;
    case SDL_SCANCODE_PERIOD: return Vk::Period;
    case SDL_SCANCODE_SLASH: return Vk::Slash;
    case SDL_SCANCODE_GRAVE: return Vk::Grave;
    case SDL_SCANCODE_LEFTBRACKET: return Vk::LeftBracket;
    case SDL_SCANCODE_BACKSLASH: return Vk::Backslash;
    case SDL_SCANCODE_RIGHTBRACKET: return Vk::RightBracket;
    case SDL_SCANCODE_APOSTROPHE: return Vk::Apostrophe;
    // 0 means the game has no key for this scancode, and the table skips it.
    default: return 0;
    }
}

namespace {
// For every virtual key, the scancodes that press it.
const std::array<std::vector<SDL_Scancode>, Vk::Count>& ScancodesOfKeys()
{
    // Built on the first call, as a function-local static, and then shared by every later call.
    static const auto table = [] {
        std::array<std::vector<SDL_Scancode>, Vk::Count> t;
        // The table is built by running VirtualKeyOfScancode over every scancode, so it cannot
        // disagree with that function.
        for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
            int vk = VirtualKeyOfScancode(static_cast<SDL_Scancode>(s));
            if (vk != 0)
                t[vk].push_back(static_cast<SDL_Scancode>(s));
        }
        // The generic code's list gets the left key's scancodes and then the right key's, appended
        // after anything the loop already put there.
        auto both = [&t](int generic, int left, int right) {
            t[generic].insert(t[generic].end(), t[left].begin(), t[left].end());
            t[generic].insert(t[generic].end(), t[right].begin(), t[right].end());
        };
        both(Vk::Shift, Vk::LeftShift, Vk::RightShift);
        both(Vk::Control, Vk::LeftControl, Vk::RightControl);
        both(Vk::Menu, Vk::LeftMenu, Vk::RightMenu);
        return t;
    }();
    return table;
}
} // namespace

bool KeyDownIn(int virtualKey, const Uint8* keys, Uint32 buttons)
{
    // Codes outside the table are refused before they are used as an index.
    if (virtualKey < 0 || virtualKey >= Vk::Count)
        return false;
    switch (virtualKey) {
    // Mouse buttons are read from the SDL button mask, not from the keyboard array.
    case Vk::LeftButton: return buttons & SDL_BUTTON_LMASK;
    case Vk::RightButton: return buttons & SDL_BUTTON_RMASK;
    case Vk::MiddleButton: return buttons & SDL_BUTTON_MMASK;
    default: break;
    }
    // The key is down when any scancode mapped to it is down.
    for (SDL_Scancode s : ScancodesOfKeys()[virtualKey])
        if (keys[s])
            return true;
    return false;
}

bool SdlKeyDown(int virtualKey)
{
    return KeyDownIn(virtualKey, SDL_GetKeyboardState(nullptr), SDL_GetMouseState(nullptr, nullptr));
}

} // namespace kollo2
