#pragma once
#include <array>

#include "core/countdown.h"

namespace kollo2 {

// The game's countdowns, one per role; every one ticks in every play frame.
enum GameTimerIndex {
    BonusTick,
    HeartPulse,
    HealthPulse,
    FuelPulse,
    BugsPulse,
    ClockPulse,
    GameOverDelay,
    TimeOverDelay,
    EffectTick,
    LevelTitle,
    LevelCompleteDelay,
    SavedNotice,
    MusicCheck,
    GameTimerCount
};

using GameTimerArray = std::array<Countdown, GameTimerCount>;

} // namespace kollo2
