#pragma once

namespace kollo2 {

// Height above rest of something driven by an endless countdown with value v
// that rises and falls once in its last two seconds: at rest above 2 s,
// rising to the full height from 2 s to 1 s, falling back to 0 at 0 s. Rising
// spikes and sliding slabs (40 units) and bobbing fuel containers (30) use it.
constexpr float CycleLift(float v, float height)
{
    if (v < 1.0f)
        return v * height;
    if (v > 1.0f && v < 2.0f)
        return (2.0f - v) * height;
    return 0.0f;
}

} // namespace kollo2
