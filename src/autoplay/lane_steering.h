#pragma once
// Turns a route into arrow keys: along the lane to the next cell, first
// back onto the middle of the lane when a turn is due, and onto the centre
// of the last cell.
#include <vector>

#include "autoplay/held_keys.h"
#include "autoplay/play_snapshot.h"

namespace kollo2 {

// Close enough to a lane's middle; more than half a frame's run, so the hero never dithers.
inline constexpr float LaneTolerance = 4.0f;

// The path starts at the hero's cell.
HeldKeys SteerAlong(const PlaySnapshot& seen, const std::vector<GridCell>& path);

} // namespace kollo2
