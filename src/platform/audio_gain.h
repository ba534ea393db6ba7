#pragma once

namespace kollo2 {

// Effect and music volumes are given in hundredths of a decibel: 0 is full
// level, -10000 (or lower) is silence. The mixer works with linear gains.
constexpr int SilentVolume = -10000;

float GainFromVolume(int hundredthsOfDecibel);

} // namespace kollo2
