/*
 * Lights studio model normals: the light direction is turned into a bone's space once, then each
 * normal of that bone is scored against it.
 */
#include "render/studio_lighting.h"

#include <algorithm>

#include "render/studio_layout.h"

namespace kollo2 {

namespace studio {

Vector3 BoneLightVector(const BoneMatrix& boneTransform) { return InverseRotate(boneTransform, LightDirection); }

Vector3 LightValue(const Vector3& normal, const Vector3& boneLight, int32_t textureFlags)
{
    float illum;
    if (textureFlags & FlatShading) {
        illum = AmbientLight + ShadeLight * 0.8f;
    } else {
        // Facing away from the light (c <= 0) gives 224; c = 1 leaves only the ambient 32.
        float c = std::min(Dot(normal, boneLight), 1.0f);
        illum = AmbientLight + ShadeLight;
        if (c > 0.0f)
            illum -= ShadeLight * c;
        if (illum <= 0.0f)
            illum = 0.0f;
    }
    illum = std::min(illum, 255.0f);
    float value = illum / 255.0f;
    return {value * LightColor.x, value * LightColor.y, value * LightColor.z};
}

} // namespace studio

} // namespace kollo2
