#pragma once
// Everything a draw depends on, as the game last set it, with a dirty flag for
// each group so a flush sends only what changed.
#include <map>

#include "platform/device.h"

using RenderStateArray = std::array<uint32_t, static_cast<size_t>(RenderState::Count)>;
using StageStateArray = std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)>;

struct FixedFunctionState {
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

enum DirtyFlags : uint32_t {
    DirtyRenderStates = 1,
    DirtyStage = 2,
    DirtyTransforms = 4,
    DirtyMaterial = 8,
    DirtyLights = 16,
    DirtyTexture = 32,
    DirtyVertexKind = 64,
    DirtyProgram = 128,
    DirtyAll = 255
};
