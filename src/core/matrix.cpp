/*
 * Builds and combines the renderer's 4 x 4 float transforms in row-vector layout. Scaling,
 * translation, a left-handed look-at view and a perspective projection are composed with
 * operator*, where A * B applies A first. TransformCoord and TransformNormal apply a matrix to
 * points and to directions. Inverse inverts any matrix by elimination in doubles.
 */
#include "core/matrix.h"

#include <cmath>
#include <utility>

namespace kollo2 {

Matrix4 Matrix4::Identity()
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1.0f;
    return r;
}

Matrix4 Matrix4::Scaling(float sx, float sy, float sz)
{
    Matrix4 r = Identity();
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    return r;
}

Matrix4 Matrix4::Translation(float tx, float ty, float tz)
{
    Matrix4 r = Identity();
    // Translation goes in the fourth row because a point is the row vector (x, y, z, 1),
    // multiplied from the left.
    r.m[3][0] = tx;
    r.m[3][1] = ty;
    r.m[3][2] = tz;
    return r;
}

Matrix4 Matrix4::LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    // The camera basis is stored in the columns, so v * M projects a world vector onto each axis;
    // yaxis is already unit length, as the cross of two perpendicular unit vectors.
    Vector3 zaxis = Normalize(target - eye);
    Vector3 xaxis = Normalize(Cross(up, zaxis));
    Vector3 yaxis = Cross(zaxis, xaxis);
    Matrix4 r = Identity();
    r.m[0][0] = xaxis.x; r.m[0][1] = yaxis.x; r.m[0][2] = zaxis.x;
    r.m[1][0] = xaxis.y; r.m[1][1] = yaxis.y; r.m[1][2] = zaxis.y;
    r.m[2][0] = xaxis.z; r.m[2][1] = yaxis.z; r.m[2][2] = zaxis.z;
    r.m[3][0] = -Dot(xaxis, eye);
    r.m[3][1] = -Dot(yaxis, eye);
    r.m[3][2] = -Dot(zaxis, eye);
    return r;
}

Matrix4 Matrix4::PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar)
{
    // yScale is the cotangent of half the field of view: fovY = pi/2 gives 1.
    float yScale = 1.0f / std::tan(fovY / 2.0f);
    Matrix4 r;
    r.m[0][0] = yScale / aspect;
    r.m[1][1] = yScale;
    // With w taken from view z through m[2][3], depth z = zNear maps to 0 and z = zFar to zFar /
    // zFar = 1.
    r.m[2][2] = zFar / (zFar - zNear);
    r.m[2][3] = 1.0f;
    r.m[3][2] = -zNear * zFar / (zFar - zNear);
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
    return r;
}

Vector3 Matrix4::TransformCoord(const Vector3& v) const
{
    float x = v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + m[3][0];
    float y = v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + m[3][1];
    float z = v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + m[3][2];
    float w = v.x * m[0][3] + v.y * m[1][3] + v.z * m[2][3] + m[3][3];
    // w is 1 for affine matrices and 0 for points in the eye's plane under a projection; neither
    // is divided.
    if (w != 1.0f && w != 0.0f)
        return {x / w, y / w, z / w};
    return {x, y, z};
}

Vector3 Matrix4::TransformNormal(const Vector3& v) const
{
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}

Matrix4 Transpose(const Matrix4& a)
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[j][i];
    return r;
}

Matrix4 Inverse(const Matrix4& a)
{
    // Gauss-Jordan elimination with partial pivoting, in double for accuracy.
    double w[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            w[i][j] = a.m[i][j];
            w[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    // Each column picks the row with the largest magnitude at or below the diagonal, swaps it up,
    // scales it to 1 on the diagonal, then clears that column from every other row.
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::fabs(w[row][col]) > std::fabs(w[pivot][col]))
                pivot = row;
        if (std::fabs(w[pivot][col]) < 1e-12)
            return Matrix4::Identity();
        for (int j = 0; j < 8; ++j)
            std::swap(w[col][j], w[pivot][j]);
        double inv = 1.0 / w[col][col];
        for (int j = 0; j < 8; ++j)
            w[col][j] *= inv;
        for (int row = 0; row < 4; ++row) {
            if (row == col)
                continue;
            double f = w[row][col];
            for (int j = 0; j < 8; ++j)
                w[row][j] -= f * w[col][j];
        }
    }
    // The left half is now the identity, so the right half holds the inverse.
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = static_cast<float>(w[i][j + 4]);
    return r;
}

} // namespace kollo2
