#pragma once
// The keys the automated player holds down for the next frame.
namespace kollo2 {

struct HeldKeys {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool space = false;
    constexpr bool operator==(const HeldKeys&) const = default;
};

} // namespace kollo2
