/*
 * Schedules frames: FrameStarted sets the next due time, SecondsToWait measures against it, and
 * SetInterval forgets the schedule.
 */
#include "shell/frame_pacer.h"

namespace kollo2 {

void FramePacer::SetInterval(double seconds)
{
    interval_ = seconds > 0.0 ? seconds : 0.0;
    started_ = false;
}

double FramePacer::SecondsToWait(double now) const
{
    if (interval_ == 0.0 || !started_ || now >= due_)
        return 0.0;
    return due_ - now;
}

void FramePacer::FrameStarted(double now)
{
    if (interval_ == 0.0)
        return;
    // With an interval of 0.02 and due at 1.00, a start at 1.01 makes the next due time 1.02,
    // while a start at 1.05 makes it 1.07.
    bool onTime = started_ && now - due_ <= interval_;
    due_ = (onTime ? due_ : now) + interval_;
    started_ = true;
}

} // namespace kollo2
