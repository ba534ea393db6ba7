/*
 * Builds quaternions from Euler angles, interpolates between them, and turns them into 3-by-4 bone
 * matrices that are chained from parent to child and applied to points and light directions.
 */
#include "render/studio_math.h"

#include <cmath>
#include <numbers>

namespace kollo2 {

namespace studio {

Quaternion AnglesToQuaternion(const Vector3& angles)
{
    float sx = std::sin(angles.x * 0.5f), cx = std::cos(angles.x * 0.5f);
    float sy = std::sin(angles.y * 0.5f), cy = std::cos(angles.y * 0.5f);
    float sz = std::sin(angles.z * 0.5f), cz = std::cos(angles.z * 0.5f);
    // This is the product of the three half-angle rotations about x, y and z, written out
    // component by component.
    return {sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

Quaternion Slerp(const Quaternion& p, Quaternion q, float t)
{
    float a = 0.0f, b = 0.0f;
    const float pv[4] = {p.x, p.y, p.z, p.w};
    const float qv[4] = {q.x, q.y, q.z, q.w};
    // a and b are the squared distances from p to q and from p to -q. Both stand for the same
    // rotation, so the nearer one is used and the path is the shorter.
    for (int i = 0; i < 4; ++i) {
        a += (pv[i] - qv[i]) * (pv[i] - qv[i]);
        b += (pv[i] + qv[i]) * (pv[i] + qv[i]);
    }
    if (a > b)
        q = {-q.x, -q.y, -q.z, -q.w};
    float k = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    // k is the cosine of the angle between them. Near -1 (opposite) the general formula would
    // divide by a sine near zero, so the quarter-turn path below is taken instead.
    if (1.0f + k > 1e-8f) {
        float w1 = 1.0f - t, w2 = t;
        // When k is near 1 the weights stay the linear 1 - t and t, which avoids dividing by a
        // sine close to zero.
        if (1.0f - k > 1e-8f) {
            float omega = std::acos(k);
            float sinOmega = std::sin(omega);
            w1 = std::sin((1.0f - t) * omega) / sinOmega;
            w2 = std::sin(t * omega) / sinOmega;
        }
        return {w1 * p.x + w2 * q.x, w1 * p.y + w2 * q.y, w1 * p.z + w2 * q.z, w1 * p.w + w2 * q.w};
    }
    // Opposite rotations: go round by a quarter turn.
    Quaternion side{-p.y, p.x, -p.w, p.z};
    float w1 = std::sin((1.0f - t) * std::numbers::pi_v<float> * 0.5f);
    float w2 = std::sin(t * std::numbers::pi_v<float> * 0.5f);
    return {w1 * p.x + w2 * side.x, w1 * p.y + w2 * side.y, w1 * p.z + w2 * side.z, p.z};
}

BoneMatrix QuaternionMatrix(const Quaternion& q, const Vector3& position)
{
    BoneMatrix r;
    r.m[0][0] = 1.0f - 2.0f * q.y * q.y - 2.0f * q.z * q.z;
    r.m[0][1] = 2.0f * q.x * q.y - 2.0f * q.z * q.w;
    r.m[0][2] = 2.0f * q.x * q.z + 2.0f * q.y * q.w;
    r.m[1][0] = 2.0f * q.x * q.y + 2.0f * q.z * q.w;
    r.m[1][1] = 1.0f - 2.0f * q.x * q.x - 2.0f * q.z * q.z;
    r.m[1][2] = 2.0f * q.y * q.z - 2.0f * q.x * q.w;
    r.m[2][0] = 2.0f * q.x * q.z - 2.0f * q.y * q.w;
    r.m[2][1] = 2.0f * q.y * q.z + 2.0f * q.x * q.w;
    r.m[2][2] = 1.0f - 2.0f * q.x * q.x - 2.0f * q.y * q.y;
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    return r;
}

BoneMatrix Concatenate(const BoneMatrix& a, const BoneMatrix& b)
{
    BoneMatrix r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        // The j = 3 pass gave a's rotation times b's translation; adding a's translation completes
        // the product with the implied last row (0, 0, 0, 1).
        r.m[i][3] += a.m[i][3];
    }
    return r;
}

Vector3 TransformPoint(const BoneMatrix& m, const Vector3& v)
{
    return {m.m[0][0] * v.x + m.m[0][1] * v.y + m.m[0][2] * v.z + m.m[0][3],
            m.m[1][0] * v.x + m.m[1][1] * v.y + m.m[1][2] * v.z + m.m[1][3],
            m.m[2][0] * v.x + m.m[2][1] * v.y + m.m[2][2] * v.z + m.m[2][3]};
}

Vector3 InverseRotate(const BoneMatrix& m, const Vector3& v)
{
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
            v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

} // namespace studio

} // namespace kollo2
