// Pre-transformed quads cover exactly the pixels whose centres (integer
// coordinates) lie inside, top and left edges included; triangles are culled
// by their winding on the screen.
#include "support/window_fixture.h"

#include <cmath>

using namespace kollo2;

namespace {
// A quad's edges in screen pixels; fractional edges test which pixel centres fall inside.
struct CoverageCase {
    const char* name;
    float left, top, right, bottom;
};

// Lets gtest print a case by its name.
void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class CoverageTest : public WindowTest, public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(CoverageTest, CoversExactlyThePixelCentresInside)
{
    const CoverageCase& c = GetParam();
    // Depth test off so only coverage decides; a white quad on black.
    Image image = Frame(std::string("coverage_") + c.name, MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        d.SetRenderState(RenderState::ZEnable, 0);
        auto quad = ScreenQuad(c.left, c.top, c.right, c.bottom, MakeColor(255, 255, 255, 255));
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data());
    });
    int wrong = 0;
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            // Reference rule: pixel (x, y) is covered when left <= x < right and top <= y <
            // bottom; e.g. the fractional quad covers x 41 to 60 and y 51 to 70.
            bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            bool lit = PixelAt(image, x, y)[0] == 255;
            // Every wrong pixel is counted, but only the first five are reported.
            if (inside != lit && ++wrong <= 5)
                ADD_FAILURE() << c.name << ": pixel (" << x << ", " << y << ") " << (inside ? "missed" : "drawn");
        }
    }
    EXPECT_EQ(wrong, 0);
}

// "corner" is a 3 by 2 block at the origin and "full" the whole frame.
INSTANTIATE_TEST_SUITE_P(Quads, CoverageTest,
                         ::testing::Values(CoverageCase{"integer", 10, 20, 30, 35},
                                           CoverageCase{"fractional", 40.5f, 50.25f, 60.7f, 70.5f},
                                           CoverageCase{"corner", 0, 0, 3, 2},
                                           CoverageCase{"full", 0, 0, FrameWidth, FrameHeight}),
                         [](const auto& info) { return std::string(info.param.name); });

// Triangle centre and whether it winds clockwise on the screen (y down).
struct Triangle {
    float x[3], y[3];
    // Sign of the 2D cross product of the edges leaving vertex 0; positive means clockwise with y
    // pointing down.
    bool Clockwise() const { return (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]) > 0; }
    // Centres are truncated to whole pixels to choose where to sample.
    int CentreX() const { return static_cast<int>((x[0] + x[1] + x[2]) / 3); }
    int CentreY() const { return static_cast<int>((y[0] + y[1] + y[2]) / 3); }
};

struct CullCase {
    const char* name;
    Cull mode;
};

void PrintTo(const CullCase& c, std::ostream* os) { *os << c.name; }

class CullTest : public WindowTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CullTest, DrawsOnlyTheWindingsTheModeKeeps)
{
    const CullCase& c = GetParam();
    // Screen triangles on the left, world triangles (identity transforms,
    // so positions are clip coordinates) on the right.
    const Triangle screenCw{{20, 60, 20}, {10, 50, 50}};
    const Triangle screenCcw{{20, 20, 60}, {65, 105, 105}};
    // Clip coordinates of two world triangles, one in the upper right of the frame and one in the
    // lower right.
    const float ndc[2][3][2] = {{{0.2f, 0.9f}, {0.8f, 0.2f}, {0.2f, 0.2f}},     // clockwise on screen
                                {{0.2f, -0.2f}, {0.2f, -0.9f}, {0.8f, -0.9f}}}; // counter-clockwise
    Triangle world[2];
    // Maps clip x and y to screen pixels, flipping y, so the world triangles' winding and centres
    // can be checked as on screen.
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 3; ++k) {
            world[t].x[k] = (ndc[t][k][0] + 1.0f) * FrameWidth / 2;
            world[t].y[k] = (1.0f - ndc[t][k][1]) * FrameHeight / 2;
        }
    // Checks the test's own data: each pair has one triangle of each winding.
    ASSERT_TRUE(screenCw.Clockwise());
    ASSERT_FALSE(screenCcw.Clockwise());
    ASSERT_TRUE(world[0].Clockwise());
    ASSERT_FALSE(world[1].Clockwise());

    Image image = Frame(std::string("cull_") + c.name, MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        UseDiffuseOnly(d);
        // Lighting off so the vertex colour is drawn as given.
        d.SetRenderState(RenderState::Lighting, 0);
        d.SetState(RenderState::CullMode, c.mode);
        const PackedColor white = MakeColor(255, 255, 255, 255);
        for (const Triangle* t : {&screenCw, &screenCcw}) {
            ScreenVertex v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = {t->x[k], t->y[k], 0.5f, 1.0f, white, 0, 0};
            d.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, v);
        }
        for (const auto& tri : ndc) {
            WorldVertex v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = {tri[k][0], tri[k][1], 0.5f, white, 0, 0};
            d.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, v);
        }
    });
    const Triangle* all[] = {&screenCw, &screenCcw, &world[0], &world[1]};
    for (const Triangle* t : all) {
        // CounterClockwise mode removes counter-clockwise triangles, Clockwise removes clockwise
        // ones, and None keeps all.
        bool culled = (c.mode == Cull::CounterClockwise && !t->Clockwise())
                      || (c.mode == Cull::Clockwise && t->Clockwise());
        // Red at each triangle's centre is 0 if culled and 255 if drawn.
        EXPECT_EQ(PixelAt(image, t->CentreX(), t->CentreY())[0], culled ? 0 : 255)
            << c.name << ": triangle at (" << t->CentreX() << ", " << t->CentreY() << ")"
            << (t->Clockwise() ? " clockwise" : " counter-clockwise");
    }
}

// The first case is named for the default mode.
INSTANTIATE_TEST_SUITE_P(Modes, CullTest,
                         ::testing::Values(CullCase{"default_counter_clockwise", Cull::CounterClockwise},
                                           CullCase{"clockwise", Cull::Clockwise}, CullCase{"none", Cull::None}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
