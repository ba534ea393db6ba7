#pragma once
// Everything a draw depends on, as the game last set it: what a device keeps
// between calls.
#include <vector>

#include "platform/device.h"

namespace kollo2 {

using RenderStateArray = std::array<uint32_t, static_cast<size_t>(RenderState::Count)>;
using StageStateArray = std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)>;

inline uint32_t StateValue(const RenderStateArray& states, RenderState s) { return states[static_cast<size_t>(s)]; }
inline bool StateOn(const RenderStateArray& states, RenderState s) { return StateValue(states, s) != 0; }

struct LightSlot {
    Light light;
    bool set = false; // SetLight has given it a light
    bool enabled = false;
};

struct DeviceState {
    RenderStateArray renderStates = DefaultRenderStates();
    StageStateArray stage0 = DefaultStageStates();
    Matrix4 world = Matrix4::Identity();
    Matrix4 view = Matrix4::Identity();
    Matrix4 projection = Matrix4::Identity();
    Material material;
    // One slot per light index the game has used, so a copy of the state
    // (every recorded draw keeps one) is a single allocation.
    std::vector<LightSlot> lights;
    const Texture* texture = nullptr;

    uint32_t Get(RenderState s) const { return StateValue(renderStates, s); }
    uint32_t Get(TextureStageState s) const { return stage0[static_cast<size_t>(s)]; }
    // The slot of a light index, or null when the game has never used it.
    const LightSlot* FindLight(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < lights.size() ? &lights[static_cast<size_t>(index)] : nullptr;
    }
    bool LightEnabled(int index) const
    {
        const LightSlot* slot = FindLight(index);
        return slot && slot->enabled;
    }
    // The slot of a light index (not negative), made on first use.
    LightSlot& LightAt(int index)
    {
        if (static_cast<size_t>(index) >= lights.size())
            lights.resize(static_cast<size_t>(index) + 1);
        return lights[static_cast<size_t>(index)];
    }
};

} // namespace kollo2
