#pragma once
#include <array>

#include "core/countdown.h"

namespace kollo2 {

// The roles of the game's 20 countdowns; the other indices tick unused.
enum GameTimerIndex {
    BonusTick = 1,
    HeartPulse = 2,
    HealthPulse = 3,
    FuelPulse = 4,
    BugsPulse = 5,
    ClockPulse = 6,
    GameOverDelay = 7,
    TimeOverDelay = 8,
    EffectTick = 9,
    LevelTitle = 10,
    LevelCompleteDelay = 11,
    SavedNotice = 12,
    MusicCheck = 14,
};

using GameTimerArray = std::array<Countdown, 20>;

} // namespace kollo2
