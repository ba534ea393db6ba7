#pragma once
#include "core/vector3.h"

namespace kollo2 {

// A positioned sound whose place follows a moving object (in sound units).
class AttachedSound {
public:
    virtual ~AttachedSound() = default;
    virtual Vector3 SoundPosition() const = 0;
    virtual void SetSoundPosition(const Vector3& p) = 0;
};

} // namespace kollo2
