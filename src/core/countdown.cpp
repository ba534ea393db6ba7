/*
 * Tick counts seconds down and clamps at zero. It then restarts at the period while repeats
 * remain, without using them up at Endless or more.
 */
#include "core/countdown.h"

namespace kollo2 {

void Countdown::Start(float newPeriod, float newRepeats)
{
    value = newPeriod;
    period = newPeriod;
    repeats = static_cast<int32_t>(newRepeats);
}

void Countdown::Tick(float dt)
{
    value -= dt;
    if (value > 0.0f)
        return;
    value = 0.0f;
    if (repeats >= Endless) {
        value = period;
    } else if (repeats > 0) {
        value = period;
        --repeats;
    }
}

void Countdown::Clear()
{
    value = 0.0f;
    period = 0.0f;
    repeats = 0;
}

} // namespace kollo2
