#pragma once
// What an opaque slab lying flat (the floor under the maze) hides of a plane
// below it, so that the part of that plane drawn first under it is not drawn
// only to be painted over.
#include "core/matrix.h"
#include "render/xmesh.h"

namespace kollo2 {

// A rectangle of a horizontal plane, edges along the world axes.
struct PlaneRect {
    float x0, z0, x1, z1;
};

// The rectangle of the horizontal plane at planeY that the slab's top face
// hides from the eye, drawn through view and projection, shrunk a little so
// that what is drawn around it runs on under the slab's edges. False when it
// cannot be shown hidden: no perspective, the slab turned or tilted, its top
// not whole, the eye not above it, the plane not below it, or the top near
// enough to the eye to be cut by the near plane.
bool PlaneHiddenBySlab(const XMesh& slab, const Matrix4& view, const Matrix4& projection, float planeY,
                       PlaneRect& hidden);

} // namespace kollo2
