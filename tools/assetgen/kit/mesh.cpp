/*
 * Builds triangle meshes from small vector helpers. The shape makers return a Mesh of vertices,
 * index triples and one material per triangle, and the transform helpers take a mesh by value and
 * return the changed copy. Shapes combine through Append, which shifts the other mesh's indices
 * past the vertices already held. Grid turns a surface function into a grid of triangles.
 * Ellipsoid, lathe, cylinder, cone and torus are all grids, while box and prism are assembled from
 * quads and fans.
 */
#include "kit/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>


namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
V3 Mul(V3 a, V3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Length(V3 a) { return std::sqrt(Dot(a, a)); }
V3 Unit(V3 a)
{
    float l = Length(a);
    // A near-zero vector gives +y instead of dividing by almost nothing.
    return l > 1e-6f ? a * (1.0f / l) : V3{0, 1, 0};
}

void Mesh::Append(const Mesh& other)
{
    // Appending a four-vertex quad to a mesh of 8 vertices turns the quad's index 2 into 10.
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int i : other.indices)
        indices.push_back(base + i);
    materials.insert(materials.end(), other.materials.begin(), other.materials.end());
}

// One entry per triangle, replacing any earlier list, so call it after the indices are final.
void Mesh::SetMaterial(int material) { materials.assign(indices.size() / 3, material); }

namespace {
// A grid of (columns + 1) x (rows + 1) vertices from a surface function; faces
// the side of (d/du) x (d/dv).
Mesh Grid(int columns, int rows, const std::function<Vertex(float u, float v)>& surface)
{
    Mesh mesh;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            mesh.vertices.push_back(surface(static_cast<float>(i) / columns, static_cast<float>(j) / rows));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // a and b lie on row j, with c and d directly above on row j + 1: with 4 columns at i
            // = 0, j = 0 they are 0, 1, 5, 6.
            int a = j * (columns + 1) + i, b = a + 1, c = a + columns + 1, d = c + 1;
            // Skip triangles that collapse at a pole.
            auto add = [&](int p, int q, int r) {
                V3 n = Cross(mesh.vertices[q].position - mesh.vertices[p].position,
                             mesh.vertices[r].position - mesh.vertices[p].position);
                // Only the triangle is dropped; its vertices stay, and SetMaterial later sizes the
                // materials to the triangles kept.
                if (Length(n) > 1e-7f)
                    mesh.indices.insert(mesh.indices.end(), {p, q, r});
            };
            add(a, b, c);
            add(b, d, c);
        }
    mesh.SetMaterial(0);
    return mesh;
}

Mesh Quad(V3 origin, V3 uEdge, V3 vEdge)
{
    Mesh mesh;
    // The normal is v × u, which matches the winding of the two triangles below.
    V3 n = Unit(Cross(vEdge, uEdge));
    mesh.vertices = {{origin, n, 0, 1}, {origin + uEdge, n, 1, 1}, {origin + uEdge + vEdge, n, 1, 0},
                     {origin + vEdge, n, 0, 0}};
    mesh.indices = {0, 2, 1, 0, 3, 2};
    mesh.SetMaterial(0);
    return mesh;
}
} // namespace

Mesh MakeBox(V3 s)
{
    V3 h = s * 0.5f;
    Mesh mesh;
    // Each face seen from outside: u to the right, v upwards.
    mesh.Append(Quad({-h.x, -h.y, -h.z}, {s.x, 0, 0}, {0, s.y, 0}));  // -z
    mesh.Append(Quad({h.x, -h.y, h.z}, {-s.x, 0, 0}, {0, s.y, 0}));   // +z
    mesh.Append(Quad({h.x, -h.y, -h.z}, {0, 0, s.z}, {0, s.y, 0}));   // +x
    mesh.Append(Quad({-h.x, -h.y, h.z}, {0, 0, -s.z}, {0, s.y, 0}));  // -x
    mesh.Append(Quad({-h.x, h.y, -h.z}, {s.x, 0, 0}, {0, 0, s.z}));   // +y
    mesh.Append(Quad({-h.x, -h.y, h.z}, {s.x, 0, 0}, {0, 0, -s.z}));  // -y
    return mesh;
}

Mesh MakeEllipsoid(V3 r, int slices, int stacks)
{
    return Grid(slices, stacks, [r](float u, float v) {
        // phi climbs from -pi/2 at the bottom (v = 0) to pi/2 at the top, and the texture v is
        // flipped so its top row ends up at the top.
        float theta = u * 2 * kPi, phi = -kPi / 2 + v * kPi;
        V3 d{std::cos(phi) * std::cos(theta), std::sin(phi), -std::cos(phi) * std::sin(theta)};
        // The ellipsoid normal is the direction divided by the radii, not the scaled position:
        // with r = (2, 1, 1) a point on the x axis keeps the normal (1, 0, 0).
        V3 n = Unit(V3{d.x / r.x, d.y / r.y, d.z / r.z});
        return Vertex{Mul(d, r), n, u, 1 - v};
    });
}

Mesh MakeRoundedBox(V3 size, float radius, int segments)
{
    V3 inner = size * 0.5f - V3{radius, radius, radius};
    Mesh mesh = MakeEllipsoid({1, 1, 1}, segments * 4, segments * 2);
    // Push the sphere's directions out to the box: flat sides, rounded edges.
    for (Vertex& v : mesh.vertices) {
        V3 d = v.normal;
        // Each component is scaled by 6, clamped to ±1 and then multiplied by the inner half-size:
        // d = (1, 0, 0) lands at inner.x + radius = size.x / 2, while d.x = 0.1 gives 0.6 of
        // inner.x. Normals stay the sphere's.
        auto push = [](float c, float e) { return std::fmax(-1.0f, std::fmin(1.0f, c * 6.0f)) * e; };
        v.position = V3{push(d.x, inner.x), push(d.y, inner.y), push(d.z, inner.z)} + d * radius;
    }
    return mesh;
}

Mesh MakeLathe(const std::vector<ProfilePoint>& profile, int slices)
{
    Mesh mesh;
    int n = static_cast<int>(profile.size());
    // Each profile segment becomes its own band of one row, so neighbouring bands never share
    // vertices.
    for (int s = 0; s + 1 < n; ++s) {
        ProfilePoint a = profile[s], b = profile[s + 1];
        // The segment's own outward normal in the (radius, height) plane.
        float dr = b.radius - a.radius, dh = b.height - a.height;
        float len = std::hypot(dr, dh);
        if (len < 1e-6f)
            continue;
        // Outward normal in the (radius, height) plane: a bottom segment from (0, 0) to (1, 0)
        // gives (0, -1), pointing down, and a wall from (r, 0) up to (r, h) gives (1, 0).
        float segR = dh / len, segH = -dr / len;
        auto smooth = [&](int i, float& nr, float& nh) {
            nr = segR, nh = segH;
            int j = i == s ? s - 1 : s + 2; // neighbour segment across point i
            int k = i == s ? s : s + 1;
            if (j < 0 || j >= n)
                return;
            ProfilePoint p = profile[std::min(j, k)], q = profile[std::max(j, k)];
            float odr = q.radius - p.radius, odh = q.height - p.height, ol = std::hypot(odr, odh);
            if (ol < 1e-6f)
                return;
            float oR = odh / ol, oH = -odr / ol;
            // Segments meeting at under 50 degrees share an averaged normal for a smooth join; a
            // cylinder's 90-degree rim keeps each segment's own normal.
            if (oR * segR + oH * segH > std::cos(50.0f * kPi / 180.0f)) {
                float mr = oR + segR, mh = oH + segH, ml = std::hypot(mr, mh);
                nr = mr / ml, nh = mh / ml;
            }
        };
        float anr, anh, bnr, bnh;
        smooth(s, anr, anh);
        smooth(s + 1, bnr, bnh);
        // v falls from 1 at the first profile point to 0 at the last.
        float v0 = 1.0f - static_cast<float>(s) / (n - 1), v1 = 1.0f - static_cast<float>(s + 1) / (n - 1);
        Mesh band = Grid(slices, 1, [&](float u, float t) {
            float theta = u * 2 * kPi, c = std::cos(theta), sn = -std::sin(theta);
            // With one row, t is only ever 0 or 1, so each vertex takes either point a or point b
            // whole.
            float radius = t < 0.5f ? a.radius : b.radius, height = t < 0.5f ? a.height : b.height;
            float nr = t < 0.5f ? anr : bnr, nh = t < 0.5f ? anh : bnh;
            return Vertex{{radius * c, height, radius * sn}, Unit({nr * c, nh, nr * sn}), u, t < 0.5f ? v0 : v1};
        });
        mesh.Append(band);
    }
    return mesh;
}

Mesh MakeCylinder(float radius, float height, int slices)
{
    // Profile: bottom cap out to the rim, straight wall, then the top cap back to the axis.
    return MakeLathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, slices);
}

Mesh MakeCone(float bottomRadius, float topRadius, float height, int slices)
{
    return MakeLathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, slices);
}

Mesh MakeTorus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments)
{
    return Grid(ringSegments, tubeSegments, [=](float u, float v) {
        float theta = u * 2 * kPi, phi = v * 2 * kPi;
        V3 ring{std::cos(theta), 0, -std::sin(theta)};
        // At phi = 0 the normal points toward the ring's centre, so the v = 0 row lies on the
        // inner edge of the tube.
        V3 n = ring * -std::cos(phi) + V3{0, -std::sin(phi), 0};
        return Vertex{ring * ringRadius + n * tubeRadius, n, u, v};
    });
}

Mesh MakePrism(std::vector<std::pair<float, float>> outline, float height)
{
    Mesh mesh;
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        auto [x0, z0] = outline[i];
        auto [x1, z1] = outline[(i + 1) % outline.size()];
        // Shoelace sum, twice the signed area in the x-z plane; outlines with a positive sum are
        // reversed so the walls are built from one winding.
        area += x0 * z1 - x1 * z0;
    }
    if (area > 0) // walk the outline so that side faces come out facing outward
        std::reverse(outline.begin(), outline.end());
    int n = static_cast<int>(outline.size());
    float cx = 0, cz = 0;
    for (auto [x, z] : outline)
        cx += x / n, cz += z / n;
    for (int i = 0; i < n; ++i) {
        auto [x0, z0] = outline[i];
        auto [x1, z1] = outline[(i + 1) % n];
        // Side wall: outward for an anticlockwise outline seen from +y.
        Mesh side;
        V3 a{x0, 0, z0}, b{x1, 0, z1};
        // Wall normal is the edge crossed with +y and is the same at all four corners, so walls
        // meet with hard edges.
        V3 normal = Unit(Cross(b - a, V3{0, 1, 0}));
        side.vertices = {{a, normal, 0, 1}, {b, normal, 1, 1}, {b + V3{0, height, 0}, normal, 1, 0},
                         {a + V3{0, height, 0}, normal, 0, 0}};
        side.indices = {0, 1, 2, 0, 2, 3};
        side.SetMaterial(0);
        mesh.Append(side);
    }
    // Caps as fans around the centre (the outlines used are star-shaped around it).
    for (int cap = 0; cap < 2; ++cap) {
        Mesh m;
        float y = cap ? height : 0.0f;
        V3 normal{0, cap ? 1.0f : -1.0f, 0};
        m.vertices.push_back({{cx, y, cz}, normal, 0.5f, 0.5f});
        for (auto [x, z] : outline)
            m.vertices.push_back({{x, y, z}, normal, 0.5f + (x - cx) * 0.01f, 0.5f + (z - cz) * 0.01f});
        for (int i = 0; i < n; ++i) {
            int a = 1 + i, b = 1 + (i + 1) % n;
            // The two caps wind in opposite directions so that each faces away from the prism.
            if (cap)
                m.indices.insert(m.indices.end(), {0, a, b});
            else
                m.indices.insert(m.indices.end(), {0, b, a});
        }
        m.SetMaterial(0);
        mesh.Append(m);
    }
    return mesh;
}

Mesh Transformed(Mesh mesh, const std::function<V3(V3)>& point, const std::function<V3(V3)>& normal)
{
    for (Vertex& v : mesh.vertices) {
        v.position = point(v.position);
        // Normals are renormalised after every transform, so a non-uniform scale leaves them at
        // unit length.
        v.normal = Unit(normal(v.normal));
    }
    return mesh;
}

Mesh Translated(Mesh mesh, V3 offset)
{
    for (Vertex& v : mesh.vertices)
        v.position = v.position + offset;
    return mesh;
}

Mesh ScaledBy(Mesh mesh, V3 f)
{
    mesh = Transformed(std::move(mesh), [f](V3 p) { return Mul(p, f); },
                       [f](V3 n) { return V3{n.x / f.x, n.y / f.y, n.z / f.z}; });
    if (f.x * f.y * f.z < 0) // a mirror turns faces inside out: flip them back
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return mesh;
}

namespace {
// Rotations keep lengths, so the same function is used for points and normals.
Mesh Rotated(Mesh mesh, const std::function<V3(V3)>& rotate) { return Transformed(std::move(mesh), rotate, rotate); }
} // namespace

Mesh RotatedX(Mesh mesh, float a)
{
    float c = std::cos(a), s = std::sin(a);
    return Rotated(std::move(mesh), [=](V3 p) { return V3{p.x, p.y * c - p.z * s, p.y * s + p.z * c}; });
}

Mesh RotatedY(Mesh mesh, float a)
{
    float c = std::cos(a), s = std::sin(a);
    return Rotated(std::move(mesh), [=](V3 p) { return V3{p.x * c + p.z * s, p.y, -p.x * s + p.z * c}; });
}

Mesh RotatedZ(Mesh mesh, float a)
{
    float c = std::cos(a), s = std::sin(a);
    return Rotated(std::move(mesh), [=](V3 p) { return V3{p.x * c - p.y * s, p.x * s + p.y * c, p.z}; });
}

Mesh WithPlanarUv(Mesh mesh, V3 uAxis, V3 vAxis, float uScale, float vScale, float uOffset, float vOffset)
{
    for (Vertex& v : mesh.vertices) {
        // Each coordinate is the position projected on an axis, then scaled and offset: with
        // uScale 0.5, a point 4 units along uAxis gets u = 2 + uOffset.
        v.u = Dot(v.position, uAxis) * uScale + uOffset;
        v.v = Dot(v.position, vAxis) * vScale + vOffset;
    }
    return mesh;
}

Mesh WithUvRect(Mesh mesh, float u0, float v0, float u1, float v1)
{
    for (Vertex& v : mesh.vertices) {
        // Clamps the old coordinate to 0..1 and maps it into the rectangle: u = 0.5 into
        // 0.25..0.75 gives 0.5, and u = 1.3 gives 0.75.
        v.u = u0 + (u1 - u0) * std::fmin(1.0f, std::fmax(0.0f, v.u));
        v.v = v0 + (v1 - v0) * std::fmin(1.0f, std::fmax(0.0f, v.v));
    }
    return mesh;
}
