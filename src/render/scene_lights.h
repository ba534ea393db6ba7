#pragma once
// The scene's device lights: the level's static lights and the short flashes
// of bomb blasts, kept in one list whose positions are the device light slots.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/countdown.h"
#include "platform/device.h"

namespace kollo2 {

struct DynamicLight;
using LightCallback = std::function<void(float dt, DynamicLight& light)>;

struct DynamicLight {
    Light record;
    std::array<Countdown, 10> countdowns{};
    bool alive = true;
    bool changed = false;
    LightCallback callback;
};

// A record of the given type at the point: white, direction = the point
// normalised, range 1000, everything else zero. The lights file starts its
// records the same way.
Light InitLightRecord(LightType type, float x, float y, float z);

Light CreateLight(LightType type, float x, float y, float z, float red, float green, float blue, float range,
                  float constantAttenuation);

class SceneLights {
public:
    // Appends a copy of the light, sets it in its device slot and enables it.
    DynamicLight& AddLight(Device& device, const Light& light);
    void UpdateLights(Device& device, float dt);
    void RemoveAllLights(Device& device);
    // The flash of a bomb blast at a position: fades over 1.5 s, and keeps a
    // chain of blasts from piling up lights.
    void AddBlastFlash(Device& device, const Vector3& position);

    size_t Count() const { return lights_.size(); }
    DynamicLight& operator[](size_t index) { return *lights_[index]; }
    const DynamicLight& operator[](size_t index) const { return *lights_[index]; }

private:
    std::vector<std::unique_ptr<DynamicLight>> lights_;
};

} // namespace kollo2
