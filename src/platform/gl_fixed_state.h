#pragma once
// A dirty flag for each group of device state, so a flush sends only what changed.
#include "platform/device_state.h"

namespace kollo2 {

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

} // namespace kollo2
