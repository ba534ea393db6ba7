#pragma once
// The fixed light of studio models: ambient 32, shade 192, shining along -z of
// model space, white. Each bone gets the light direction in its own space so
// normals are lit without being transformed.
#include <cstdint>

#include "core/vector3.h"
#include "render/studio_math.h"

namespace kollo2 {

namespace studio {

constexpr float AmbientLight = 32.0f;
constexpr float ShadeLight = 192.0f;
constexpr Vector3 LightDirection{0.0f, 0.0f, -1.0f};
constexpr Vector3 LightColor{1.0f, 1.0f, 1.0f};

Vector3 BoneLightVector(const BoneMatrix& boneTransform);

// The colour (0..1 a channel) of a normal lit under a texture with these flags.
Vector3 LightValue(const Vector3& normal, const Vector3& boneLight, int32_t textureFlags);

} // namespace studio

} // namespace kollo2
