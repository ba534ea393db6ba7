#pragma once
#include "core/vector3.h"

namespace kollo2 {

// 4 x 4 float matrix for row vectors (v' = v * M), left-handed, as the device
// transforms expect: translation sits in the fourth row.
struct Matrix4 {
    float m[4][4] = {};

    static Matrix4 Identity();
    static Matrix4 Scaling(float sx, float sy, float sz);
    static Matrix4 Translation(float tx, float ty, float tz);
    // View matrix looking from eye toward target.
    static Matrix4 LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up);
    // Projection with a vertical field of view; depth maps to 0..1.
    static Matrix4 PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);

    Matrix4 operator*(const Matrix4& o) const;
    bool operator==(const Matrix4&) const = default;

    // Point transform (w = 1), divided by the resulting w when it is not 1.
    Vector3 TransformCoord(const Vector3& v) const;
    // Direction transform (w = 0).
    Vector3 TransformNormal(const Vector3& v) const;
};

// General inverse; a singular matrix gives the identity.
Matrix4 Inverse(const Matrix4& a);
Matrix4 Transpose(const Matrix4& a);

} // namespace kollo2
