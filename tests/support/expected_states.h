#pragma once
// The render and stage-0 states a draw was made with (or a device was left
// in), checked against a table of expected values, one row per state; a
// failure names the state and is reported at the caller's line.
#include <cstdint>
#include <initializer_list>
#include <source_location>

#include "platform/device_state.h"

namespace kollo2 {

struct ExpectedState {
    // value: a bool, a number or one of the device's value enumerations.
    template <typename Value>
    ExpectedState(RenderState state, Value value)
        : stage(false), index(static_cast<size_t>(state)), value(static_cast<uint32_t>(value))
    {
    }
    template <typename Value>
    ExpectedState(TextureStageState state, Value value)
        : stage(true), index(static_cast<size_t>(state)), value(static_cast<uint32_t>(value))
    {
    }

    bool stage;
    size_t index;
    uint32_t value;
};

void ExpectStates(const DeviceState& state, std::initializer_list<ExpectedState> table,
                  std::source_location caller = std::source_location::current());

} // namespace kollo2
