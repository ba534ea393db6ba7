#pragma once
#include <cstdint>
#include <string>

#include "platform/device_state.h"

namespace kollo2 {

// GLSL of the scene programs that reproduce the fixed-function pipeline:
// transforms, per-vertex lighting, linear vertex fog, texture stage 0 and the
// alpha test. The numeric constants are those of device.h's enums.

constexpr int MaxActiveLights = 8;

// Which vertex layout a draw uses; the vertex shader branches on it.
enum class ShaderVertexKind : int { Screen = 0, World = 1, Mesh = 2 };

// The states the fragment shader is compiled for. A software rasteriser runs
// both sides of every branch for every pixel, so these are constants of one
// program each rather than uniforms of one program for all.
struct SceneVariant {
    int colorOp = 0, colorArg1 = 0, colorArg2 = 0;
    int alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
    int alphaFunc = 0; // 0 when the alpha test is off
    bool fog = false;
    bool flatShading = false;

    bool operator==(const SceneVariant&) const = default;
};

// Linear vertex fog is the only fog the programs draw.
bool VertexFogOn(const RenderStateArray& states);
SceneVariant SceneVariantOf(const RenderStateArray& states, const StageStateArray& stage);
// One key per variant, for a program cache.
uint64_t SceneVariantKey(const SceneVariant& variant);

extern const char* const SceneVertexShader;
std::string SceneFragmentShader(const SceneVariant& variant);

} // namespace kollo2
