#pragma once
#include <cmath>

namespace kollo2 {

// World vector: 70 units a grid cell, y up. Division never divides by zero:
// a zero length or scalar is replaced by 0.0001, so degenerate input stays finite.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    static constexpr float Tiny = 0.0001f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const
    {
        if (s == 0.0f)
            s = Tiny;
        return {x / s, y / s, z / s};
    }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

inline constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Below 0.0001 the length is taken as 0.0001, so a zero vector stays zero.
inline Vector3 Normalize(const Vector3& v)
{
    float length = v.Length();
    if (length < Vector3::Tiny)
        length = Vector3::Tiny;
    return {v.x / length, v.y / length, v.z / length};
}

// Distances on the floor: y is ignored.
inline constexpr float HorizontalDistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

} // namespace kollo2
