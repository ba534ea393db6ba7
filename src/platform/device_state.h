#pragma once
// Everything a draw depends on, as the game last set it: what a device keeps
// between calls.
#include <map>

#include "platform/device.h"

namespace kollo2 {

using RenderStateArray = std::array<uint32_t, static_cast<size_t>(RenderState::Count)>;
using StageStateArray = std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)>;

struct DeviceState {
    RenderStateArray renderStates = DefaultRenderStates();
    StageStateArray stage0 = DefaultStageStates();
    Matrix4 world = Matrix4::Identity();
    Matrix4 view = Matrix4::Identity();
    Matrix4 projection = Matrix4::Identity();
    Material material;
    std::map<int, Light> lights;
    std::map<int, bool> lightEnabled;
    const Texture* texture = nullptr;

    uint32_t Get(RenderState s) const { return renderStates[static_cast<size_t>(s)]; }
    uint32_t Get(TextureStageState s) const { return stage0[static_cast<size_t>(s)]; }
};

} // namespace kollo2
