#pragma once
// A small modelling kit: triangle meshes with normals and texture coordinates,
// built from primitives and placed with transforms. Coordinates are y-up and a
// triangle (a, b, c) faces the side that (b - a) x (c - a) points to.
#include <functional>
#include <vector>

struct V3 {
    float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b);
V3 operator-(V3 a, V3 b);
V3 operator*(V3 a, float s);
V3 Mul(V3 a, V3 b); // component-wise
float Dot(V3 a, V3 b);
V3 Cross(V3 a, V3 b);
float Length(V3 a);
V3 Unit(V3 a);

struct Vertex {
    V3 position, normal;
    float u = 0, v = 0;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;   // three per triangle
    std::vector<int> materials; // one per triangle: index into the owner's material list

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void Append(const Mesh& other);
    void SetMaterial(int material);
};

// Primitives, centred on the origin unless said otherwise.
Mesh MakeBox(V3 size);
Mesh MakeRoundedBox(V3 size, float radius, int segments = 6);
Mesh MakeEllipsoid(V3 radii, int slices = 12, int stacks = 8);
Mesh MakeCylinder(float radius, float height, int slices = 12); // along y, from 0 to height
Mesh MakeCone(float bottomRadius, float topRadius, float height, int slices = 12);
Mesh MakeTorus(float ringRadius, float tubeRadius, int ringSegments = 16, int tubeSegments = 8); // around y
// Surface of revolution around y of a profile of (radius, height) points listed
// from bottom to top; corners sharper than 50 degrees keep hard normals.
struct ProfilePoint {
    float radius, height;
};
Mesh MakeLathe(const std::vector<ProfilePoint>& profile, int slices = 12);
// A flat extruded polygon: outline of (x, z) points in either direction, star-shaped
// around its centre, raised from y = 0 to height.
Mesh MakePrism(std::vector<std::pair<float, float>> outline, float height);

// Transforms (normals follow; a mirroring transform keeps faces outward).
Mesh Translated(Mesh mesh, V3 offset);
Mesh ScaledBy(Mesh mesh, V3 factors);
Mesh RotatedX(Mesh mesh, float radians);
Mesh RotatedY(Mesh mesh, float radians);
Mesh RotatedZ(Mesh mesh, float radians);
Mesh Transformed(Mesh mesh, const std::function<V3(V3)>& point, const std::function<V3(V3)>& normal);

// Texture coordinates.
Mesh WithPlanarUv(Mesh mesh, V3 uAxis, V3 vAxis, float uScale, float vScale, float uOffset = 0, float vOffset = 0);
Mesh WithUvRect(Mesh mesh, float u0, float v0, float u1, float v1); // squeeze 0..1 coordinates into a rectangle
