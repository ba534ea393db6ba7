/*
 * Checks the left-handed view and projection builders, the inverse, and point versus direction
 * transforms against hand-computed results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/matrix.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
TEST(Matrix4, LookAtPutsTheTargetStraightAheadOnPositiveZ)
{
    Vector3 eye{610, 800, 140};
    Vector3 target{70, 20, 140};
    // The eye maps to the origin, and the target maps onto +z at its distance from the eye,
    // sqrt(540² + 780²) ≈ 948.7 here.
    Matrix4 view = Matrix4::LookAtLH(eye, target, {0, 1, 0});
    ExpectNear(view.TransformCoord(eye), {0, 0, 0}, 1e-4f);
    Vector3 t = view.TransformCoord(target);
    EXPECT_NEAR(t.x, 0, 1e-3f);
    EXPECT_NEAR(t.y, 0, 1e-3f);
    EXPECT_NEAR(t.z, (target - eye).Length(), 1e-2f);
}

TEST(Matrix4, PerspectiveMapsNearToZeroAndFarToOne)
{
    // A 45-degree field of view in radians, a 4:3 aspect, near plane 10 and far plane 8000.
    Matrix4 projection = Matrix4::PerspectiveFovLH(0.7853982f, 4.0f / 3.0f, 10.0f, 8000.0f);
    EXPECT_NEAR(projection.TransformCoord({0, 0, 10}).z, 0.0f, 1e-6f);
    EXPECT_NEAR(projection.TransformCoord({0, 0, 8000}).z, 1.0f, 1e-5f);
    // A point on the top edge of the view at distance d has y = d tan(fov / 2).
    EXPECT_NEAR(projection.TransformCoord({0, 100 * std::tan(0.7853982f / 2), 100}).y, 1.0f, 1e-5f);
}

TEST(Matrix4, InverseUndoesAProduct)
{
    const Matrix4 turn = Matrix4::LookAtLH({0, 0, 0}, {std::sin(0.7f), 0.3f, std::cos(0.7f)}, {0, 1, 0});
    Matrix4 m = Matrix4::Scaling(10, 1, 11.3f) * turn * Matrix4::Translation(1020, -30, 1010);
    Matrix4 product = m * Inverse(m);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(product.m[i][j], i == j ? 1.0f : 0.0f, 1e-4f) << i << "," << j;
    // A translation moves a point by (5,6,7) but leaves a direction unchanged.
    ExpectNear(Matrix4::Translation(5, 6, 7).TransformCoord({1, 1, 1}), {6, 7, 8}, 1e-4f);
    ExpectNear(Matrix4::Translation(5, 6, 7).TransformNormal({1, 1, 1}), {1, 1, 1}, 1e-4f);
}
} // namespace
