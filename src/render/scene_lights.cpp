/*
 * Keeps every device light in one list whose index is its device slot. AddLight appends a light
 * and enables the next slot. UpdateLights runs in three passes: it ticks countdowns and runs
 * callbacks, then sends each changed record to the device, then drops dead lights and rewrites the
 * slots that moved. AddBlastFlash builds a point light whose callback ties its range to a
 * countdown and marks it dead when that countdown reaches zero.
 */
#include "render/scene_lights.h"

namespace kollo2 {

Light InitLightRecord(LightType type, float x, float y, float z)
{
    Light light;
    light.type = type;
    light.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
    light.position = {x, y, z};
    light.direction = Normalize({x, y, z});
    light.range = 1000.0f;
    return light;
}

Light CreateLight(LightType type, float x, float y, float z, float red, float green, float blue, float range,
                  float constantAttenuation)
{
    Light light = InitLightRecord(type, x, y, z);
    light.diffuse.r = red;
    light.diffuse.g = green;
    light.diffuse.b = blue;
    light.range = range;
    light.attenuation0 = constantAttenuation;
    return light;
}

DynamicLight& SceneLights::AddLight(Device& device, const Light& light)
{
    auto entry = std::make_unique<DynamicLight>();
    entry->record = light;
    // The size before the push is the new light's slot, e.g. 3 lights already held puts this one
    // in slot 3.
    int index = static_cast<int>(lights_.size());
    device.SetLight(index, entry->record);
    device.LightEnable(index, true);
    lights_.push_back(std::move(entry));
    return *lights_.back();
}

void SceneLights::UpdateLights(Device& device, float dt)
{
    for (auto& light : lights_) {
        for (Countdown& countdown : light->countdowns)
            countdown.Tick(dt);
        if (light->callback)
            light->callback(dt, *light);
    }
    // Callbacks set changed. The flag is cleared here, so each change reaches the device once.
    for (size_t i = 0; i < lights_.size(); ++i) {
        if (lights_[i]->changed) {
            lights_[i]->changed = false;
            device.SetLight(static_cast<int>(i), lights_[i]->record);
        }
    }
    // After an erase, i is not advanced, so the light that moved into slot i is checked next.
    for (size_t i = 0; i < lights_.size();) {
        if (lights_[i]->alive) {
            ++i;
            continue;
        }
        // The list shrinks by one: its last slot goes dark and every light
        // after the gap moves down a slot.
        device.LightEnable(static_cast<int>(lights_.size()) - 1, false);
        // Every remaining record is set again because each light after the gap now has a lower
        // slot. For example, removing slot 2 of 5 disables slot 4 and rewrites slots 0 to 3.
        lights_.erase(lights_.begin() + static_cast<long>(i));
        for (size_t j = 0; j < lights_.size(); ++j)
            device.SetLight(static_cast<int>(j), lights_[j]->record);
    }
}

void SceneLights::RemoveAllLights(Device& device)
{
    for (size_t i = 0; i < lights_.size(); ++i)
        device.LightEnable(static_cast<int>(i), false);
    lights_.clear();
}

void SceneLights::AddBlastFlash(Device& device, const Vector3& position)
{
    DynamicLight& flash = AddLight(
        device, CreateLight(LightType::Point, position.x, position.y, position.z, 255.0f, 100.0f, 100.0f, 400.0f, 0.1f));
    // The range follows the first countdown times 200, and the light is marked dead once that
    // countdown reads exactly 0.
    flash.callback = [](float, DynamicLight& light) {
        light.record.range = light.countdowns[0].value * 200.0f;
        light.changed = true;
        if (light.countdowns[0].value == 0.0f)
            light.alive = false;
    };
    flash.countdowns[0].Start(1.5f, 0.0f);
    // With seven or more lights, the one in slot 4 is marked dead and goes at the next
    // UpdateLights.
    if (lights_.size() >= 7)
        lights_[4]->alive = false;
}

} // namespace kollo2
