#pragma once
// Quaternions and 3-by-4 bone matrices of skeletal posing. A bone matrix turns
// a point as matrix x column vector plus the fourth column.
#include "core/vector3.h"

namespace kollo2 {

namespace studio {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
};

struct BoneMatrix {
    float m[3][4] = {};
};

// From rotations about x, y and z in radians.
Quaternion AnglesToQuaternion(const Vector3& angles);
// Spherical interpolation from p to q, taking the shorter way round.
Quaternion Slerp(const Quaternion& p, Quaternion q, float t);
BoneMatrix QuaternionMatrix(const Quaternion& q, const Vector3& position);
// parent x child, with an implied last row (0, 0, 0, 1).
BoneMatrix Concatenate(const BoneMatrix& parent, const BoneMatrix& child);
Vector3 TransformPoint(const BoneMatrix& m, const Vector3& v);
// By the transposed rotation part: the inverse turn of an orthonormal matrix.
Vector3 InverseRotate(const BoneMatrix& m, const Vector3& v);

} // namespace studio

} // namespace kollo2
