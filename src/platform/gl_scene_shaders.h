#pragma once

namespace kollo2 {

// GLSL of the one scene program that reproduces the fixed-function pipeline:
// transforms, per-vertex lighting, linear vertex fog, texture stage 0 and the
// alpha test. The numeric constants are those of device.h's enums.

constexpr int MaxActiveLights = 8;

// Which vertex layout a draw uses; the shader branches on it.
enum class ShaderVertexKind : int { Screen = 0, World = 1, Mesh = 2 };

extern const char* const SceneVertexShader;
extern const char* const SceneFragmentShader;

} // namespace kollo2
