/*
 * Builds tables of typing keys, each a virtual key with a plain and a shifted character.
 * TypedCharacters walks the digits, the letters and the other keys in that order and appends the
 * character of every key that is down. Several keys down at once give several characters in one
 * call, in table order rather than press order.
 */
#include "menus/widget_typing.h"

#include <array>

#include "platform/virtual_keys.h"

namespace kollo2 {

namespace {
struct TypingKey {
    int virtualKey;
    char plain;
    char shifted; // 0: the key types nothing with Shift
};

constexpr std::array<TypingKey, 10> DigitKeys()
{
    // The shifted characters of keys 0 to 9 in order, so Shift with 1 gives '!'.
    constexpr const char* shifted = ")!@#$%^&*(";
    std::array<TypingKey, 10> keys{};
    for (int i = 0; i < 10; ++i)
        keys[i] = {Vk::Digit0 + i, static_cast<char>('0' + i), shifted[i]};
    return keys;
}

constexpr std::array<TypingKey, 26> LetterKeys()
{
    constexpr const char* order = "QWERTYUIOPASDFGHJKLZXCVBNM";
    std::array<TypingKey, 26> keys{};
    for (int i = 0; i < 26; ++i)
        keys[i] = {order[i], static_cast<char>(order[i] - 'A' + 'a'), order[i]};
    return keys;
}

constexpr TypingKey OtherKeys[] = {
    {Vk::Space, ' ', ' '},
    {Vk::Multiply, '*', 0},
    {Vk::Add, '+', 0},
    {Vk::Subtract, '-', 0},
    {Vk::Divide, '/', 0},
    {Vk::Semicolon, ';', ':'},
    {Vk::Plus, '=', '+'},
    {Vk::Comma, ',', '<'},
    {Vk::Minus, '-', '_'},
    {Vk::Period, '.', '>'},
    {Vk::Slash, '/', '?'},
    {Vk::Grave, '`', '~'},
    {Vk::LeftBracket, '[', '{'},
    {Vk::Backslash, '\\', '|'},
    {Vk::RightBracket, ']', '}'},
    {Vk::Apostrophe, '\'', '"'},
};

void AppendKey(const GameInput& input, const TypingKey& key, bool shift, std::string& typed)
{
    char c = shift ? key.shifted : key.plain;
    // A zero character means the key types nothing in that shift state, so the pad signs held with
    // Shift add nothing even while down.
    if (c != 0 && input.KeyDown(key.virtualKey))
        typed += c;
}
} // namespace

std::string TypedCharacters(const GameInput& input)
{
    // Shift is read once, and every key in the call uses that one value.
    const bool shift = input.KeyDown(Vk::Shift);
    std::string typed;
    for (const TypingKey& key : DigitKeys())
        AppendKey(input, key, shift, typed);
    for (const TypingKey& key : LetterKeys())
        AppendKey(input, key, shift, typed);
    for (const TypingKey& key : OtherKeys)
        AppendKey(input, key, shift, typed);
    return typed;
}

} // namespace kollo2
