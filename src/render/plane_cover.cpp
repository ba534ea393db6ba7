#include "render/plane_cover.h"

#include <algorithm>
#include <cmath>

namespace kollo2 {

namespace {
// The mesh's bounds; true when the triangles lying in the top plane add up to
// the whole top rectangle.
bool WholeTopFace(const MeshGeometry& geometry, Vector3& low, Vector3& high)
{
    if (geometry.vertices.empty())
        return false;
    const MeshVertex& first = geometry.vertices.front();
    low = high = {first.x, first.y, first.z};
    for (const MeshVertex& v : geometry.vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    const double rectangle = double(high.x - low.x) * double(high.z - low.z);
    const float flat = 1e-4f * (high.x - low.x + high.z - low.z);
    double covered = 0.0;
    for (const std::vector<uint32_t>& subset : geometry.subsets) {
        for (size_t t = 0; t + 2 < subset.size(); t += 3) {
            const MeshVertex* c[3];
            bool onTop = true;
            for (int k = 0; k < 3; ++k) {
                if (subset[t + k] >= geometry.vertices.size())
                    return false;
                c[k] = &geometry.vertices[subset[t + k]];
                onTop = onTop && c[k]->y >= high.y - flat;
            }
            if (onTop)
                covered += std::abs(double(c[1]->x - c[0]->x) * double(c[2]->z - c[0]->z)
                                    - double(c[2]->x - c[0]->x) * double(c[1]->z - c[0]->z))
                           / 2.0;
        }
    }
    return rectangle > 0.0 && std::abs(covered - rectangle) <= 1e-4 * rectangle;
}

// Only scaling by positive factors and moving: the top stays a rectangle
// along the axes, facing up.
bool Upright(const Matrix4& world)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r == c ? !(world.m[r][c] > 0.0f) : std::abs(world.m[r][c]) > 1e-5f * std::abs(world.m[r][r]))
                return false;
    return true;
}
} // namespace

bool PlaneHiddenBySlab(const XMesh& slab, const Matrix4& view, const Matrix4& projection, float planeY,
                       PlaneRect& hidden)
{
    Vector3 low, high;
    if (!slab.visible || !slab.mesh || !WholeTopFace(slab.mesh->geometry, low, high))
        return false;
    const Matrix4 world = MeshWorldMatrix(slab);
    if (!Upright(world))
        return false;
    // A perspective projection (w is the view depth): the eye is a point.
    if (!(projection.m[2][3] > 0.0f && projection.m[3][3] == 0.0f))
        return false;
    const Vector3 a = world.TransformCoord(low), b = world.TransformCoord(high);
    const float topY = b.y;
    const Vector3 eye = Inverse(view).TransformCoord({0.0f, 0.0f, 0.0f});
    if (!(eye.y > topY && planeY < topY))
        return false;

    // A ray within the field of view meets the top at a view depth of at
    // least the eye's height times the cosine of the widest angle off the
    // view's axis; that must lie beyond the near plane.
    const float tanX = 1.0f / projection.m[0][0], tanY = 1.0f / projection.m[1][1];
    const float zNear = -projection.m[3][2] / projection.m[2][2];
    if (!((eye.y - topY) / std::sqrt(1.0f + tanX * tanX + tanY * tanY) > zNear))
        return false;

    // Seen from the eye the top's edges fall on the plane as a larger
    // rectangle, both being level.
    const float stretch = (eye.y - planeY) / (eye.y - topY);
    PlaneRect r{eye.x + (a.x - eye.x) * stretch, eye.z + (a.z - eye.z) * stretch, eye.x + (b.x - eye.x) * stretch,
                eye.z + (b.z - eye.z) * stretch};
    const float margin = 0.02f * std::min(r.x1 - r.x0, r.z1 - r.z0);
    hidden = {r.x0 + margin, r.z0 + margin, r.x1 - margin, r.z1 - margin};
    return true;
}

} // namespace kollo2
