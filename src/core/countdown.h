#pragma once
#include <cstdint>

namespace kollo2 {

// The game's one timer type: seconds left, the period it restarts at, and how
// many restarts remain.
struct Countdown {
    // The repeat count of a timer, or a sprite, that never stops: this many
    // or more restarts without counting down.
    static constexpr int32_t Endless = 9999;

    float value = 0.0f;
    float period = 0.0f;
    int32_t repeats = 0;

    // The repeat count arrives as a float in the game's calls and is truncated.
    void Start(float newPeriod, float newRepeats);
    void Tick(float dt);
    void Clear();

    bool Running() const { return value > 0.0f; }
    // An endless timer fires in the frame right after it restarted.
    bool Fired() const { return value == period; }
};

} // namespace kollo2
