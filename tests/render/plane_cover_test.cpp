/*
 * Checks PlaneHiddenBySlab, which decides whether the top face of a slab mesh, seen through a view
 * and a perspective projection, hides part of a lower horizontal plane, and writes the hidden part
 * as a rectangle on that plane. One test works the rectangle out in numbers. The other test
 * changes one thing at a time and expects no rectangle each time. Every case builds its own floor
 * slab, camera and plane height, so changes never carry over from one case to the next.
 */
#include "render/plane_cover.h"

#include <gtest/gtest.h>

#include "support/slab_mesh.h"

using namespace kollo2;

namespace {
struct Camera {
    // The eye sits 980 up above (1000, 500) and looks down toward (1000, 0, 1000); the projection
    // has a 0.785 radian (45 degree) field of view, a 4:3 aspect and depths from 10 to 8000.
    Matrix4 view = Matrix4::LookAtLH({1000, 980, 500}, {1000, 0, 1000}, {0, 1, 0});
    Matrix4 projection = Matrix4::PerspectiveFovLH(0.7853982f, 4.0f / 3.0f, 10.0f, 8000.0f);
};
} // namespace

TEST(PlaneCoverTest, TheTopSeenFromTheEyeFallsOnThePlaneBelowAsALargerRectangleShrunkByAMargin)
{
    const Camera camera;
    PlaneRect hidden{};
    ASSERT_TRUE(PlaneHiddenBySlab(FloorSlab(), camera.view, camera.projection, -300.0f, hidden));
    // From y 980 the top at -20 is 1000 below and the plane 1280: the top's
    // edges stretch by 1.28 away from the eye's foot (1000, 500), to x -280 ..
    // 2280, z -140 .. 2420; 2 % of the 2560 side comes off every edge.
    EXPECT_NEAR(hidden.x0, -228.8f, 0.05f);
    EXPECT_NEAR(hidden.x1, 2228.8f, 0.05f);
    EXPECT_NEAR(hidden.z0, -88.8f, 0.05f);
    EXPECT_NEAR(hidden.z1, 2368.8f, 0.05f);
}

TEST(PlaneCoverTest, NothingIsHiddenWhenItCannotBeShownCovered)
{
    struct Case {
        const char* name;
        void (*change)(XMesh& floor, Camera& camera, float& planeY);
    };
    const Case cases[] = {
        {"as it stands", [](XMesh&, Camera&, float&) {}},
        {"no top face", [](XMesh& floor, Camera&, float&) { floor = FloorSlab(false); }},
        {"not drawn", [](XMesh& floor, Camera&, float&) { floor.visible = false; }},
        {"no mesh", [](XMesh& floor, Camera&, float&) { floor.mesh.reset(); }},
        {"turned", [](XMesh& floor, Camera&, float&) { floor.motion.RotateAbout({0, 1, 0}, 0.3f); }},
        {"upside down", [](XMesh& floor, Camera&, float&) { floor.scale.y = -1.0f; }},
        {"eye below the top",
         [](XMesh&, Camera& camera, float&) {
             // The eye at -25 sits just under the top at -20 and looks level.
             camera.view = Matrix4::LookAtLH({1000, -25, 500}, {1000, -25, 1000}, {0, 1, 0});
         }},
        {"plane above the top", [](XMesh&, Camera&, float& planeY) { planeY = 0.0f; }},
        {"no perspective", [](XMesh&, Camera& camera, float&) { camera.projection = Matrix4::Identity(); }},
        {"top within the near plane's reach",
         [](XMesh&, Camera& camera, float&) {
             camera.projection = Matrix4::PerspectiveFovLH(0.7853982f, 4.0f / 3.0f, 900.0f, 8000.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XMesh floor = FloorSlab();
        Camera camera;
        float planeY = -300.0f;
        c.change(floor, camera, planeY);
        PlaneRect hidden{};
        // Only the unchanged case may report a hidden rectangle, so each change on its own must
        // turn the answer to false.
        const bool expected = c.name == std::string("as it stands");
        EXPECT_EQ(PlaneHiddenBySlab(floor, camera.view, camera.projection, planeY, hidden), expected);
    }
}
