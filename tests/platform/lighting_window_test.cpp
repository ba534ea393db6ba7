// Per-vertex lighting: a directional, a point and a spot light on quads facing
// the camera, the point and spot lights giving nothing (not even ambient)
// beyond their range or outside the spot's outer cone, normals used at their
// given length unless NormalizeNormals is on. The camera is turned and moved
// away from the origin, so lights and normals must meet in one space.
#include "support/window_fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kollo2;

namespace {
constexpr float Half = 20.0f;
constexpr float Depth = 200.0f;

Matrix4 Projection() { return Matrix4::PerspectiveFovLH(1.0471976f, float(FrameWidth) / FrameHeight, 1.0f, 1000.0f); }

// The lighting rules, for one vertex, with the vertex, its normal and the
// lights all in view space.
Rgb Reference(const Vector3& p, const Vector3& n, bool hasNormal, const ColorValue& diffuseSource,
              const Material& m, const std::vector<Light>& lights, PackedColor ambientState)
{
    double ambient[3] = {((ambientState >> 16) & 255) / 255.0, ((ambientState >> 8) & 255) / 255.0,
                         (ambientState & 255) / 255.0};
    double diffuse[3] = {0, 0, 0};
    for (const Light& l : lights) {
        Vector3 toLight;
        double attenuation = 1.0;
        if (l.type == LightType::Directional) {
            toLight = Normalize(-l.direction);
        } else {
            Vector3 offset = l.position - p;
            double d = offset.Length();
            if (d > l.range)
                continue;
            toLight = offset * float(1.0 / d);
            attenuation = 1.0 / (l.attenuation0 + l.attenuation1 * d + l.attenuation2 * d * d);
            if (l.type == LightType::Spot) {
                // Full inside the inner cone, nothing outside the outer one,
                // and the falloff power of the way across in between.
                double rho = Dot(Normalize(l.direction), -toLight);
                double inner = std::cos(l.theta / 2), outer = std::cos(l.phi / 2);
                attenuation *= rho <= outer ? 0.0 : rho > inner ? 1.0 : std::pow((rho - outer) / (inner - outer), l.falloff);
            }
        }
        double nDotL = std::max(0.0, double(Dot(n, toLight)));
        const float lightAmbient[3] = {l.ambient.r, l.ambient.g, l.ambient.b};
        const float lightDiffuse[3] = {l.diffuse.r, l.diffuse.g, l.diffuse.b};
        for (int c = 0; c < 3; ++c) {
            ambient[c] += lightAmbient[c] * attenuation;
            if (hasNormal)
                diffuse[c] += lightDiffuse[c] * nDotL * attenuation;
        }
    }
    const float source[3] = {diffuseSource.r, diffuseSource.g, diffuseSource.b};
    const float matAmbient[3] = {m.ambient.r, m.ambient.g, m.ambient.b};
    const float emissive[3] = {m.emissive.r, m.emissive.g, m.emissive.b};
    double out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = 255.0 * std::clamp(source[c] * diffuse[c] + matAmbient[c] * ambient[c] + emissive[c], 0.0, 1.0);
    return {out[0], out[1], out[2]};
}

struct LitQuad {
    const char* name;
    float cx, cy;
    float normalLength;
    bool normalize;
    bool mesh; // otherwise a coloured world quad
};

// Corners in strip order, clockwise on screen.
template <typename V, typename Make>
std::array<V, 4> Quad(float cx, float cy, Make make)
{
    return {make(cx - Half, cy + Half), make(cx + Half, cy + Half), make(cx - Half, cy - Half),
            make(cx + Half, cy - Half)};
}

// The quads are laid out in view space, where the pixels they cover are easy
// to find; the world matrix undoes the view, so the device sees them through a
// camera that is turned and moved, and is given the lights in world space.
const Matrix4 View = Matrix4::LookAtLH({120, 260, -180}, {20, -30, 90}, {0, 1, 0});
const Matrix4 ViewToWorld = Inverse(View);

Light InWorld(Light light)
{
    light.position = ViewToWorld.TransformCoord(light.position);
    light.direction = ViewToWorld.TransformNormal(light.direction);
    return light;
}

void ScreenPoint(float x, float y, int& px, int& py)
{
    Vector3 s = Projection().TransformCoord({x, y, Depth});
    px = static_cast<int>((s.x + 1.0f) * FrameWidth / 2);
    py = static_cast<int>((1.0f - s.y) * FrameHeight / 2);
}

TEST_F(WindowTest, LitQuadsFollowTheLightingRules)
{
    Material material;
    material.diffuse = {0.8f, 0.9f, 1.0f, 1.0f};
    material.ambient = {0.5f, 0.5f, 0.5f, 1.0f};
    material.emissive = {0.05f, 0.0f, 0.0f, 0.0f};
    Light directional;
    directional.type = LightType::Directional;
    directional.diffuse = {0.2f, 0.3f, 0.4f, 0.0f};
    directional.ambient = {0.05f, 0.05f, 0.05f, 0.0f};
    directional.direction = {0.0f, 0.0f, 1.0f};
    directional.range = 1000.0f;
    // On the axis of the first quad, 50 in front of it: its four corners are
    // equally lit. Every other quad lies beyond the range.
    Light point;
    point.type = LightType::Point;
    point.diffuse = {0.9f, 0.5f, 0.2f, 0.0f};
    point.ambient = {0.1f, 0.1f, 0.1f, 0.0f};
    point.position = {-40.0f, 0.0f, Depth - 50.0f};
    point.range = 70.0f;
    point.attenuation0 = 1.0f;
    point.attenuation1 = 0.01f;
    point.attenuation2 = 0.0001f;
    // On the axis of its quad, 60 in front: the quad's corners lie between the
    // inner and the outer cone, where the falloff shapes the light. Every
    // other quad in its range lies outside its outer cone.
    Light spot;
    spot.type = LightType::Spot;
    spot.diffuse = {0.3f, 0.8f, 0.5f, 0.0f};
    spot.ambient = {0.0f, 0.1f, 0.05f, 0.0f};
    spot.position = {-40.0f, -70.0f, Depth - 60.0f};
    spot.direction = {0.0f, 0.0f, 1.0f};
    spot.range = 100.0f;
    spot.attenuation0 = 1.0f;
    spot.theta = 30.0f * 3.14159265f / 180.0f;
    spot.phi = 70.0f * 3.14159265f / 180.0f;
    spot.falloff = 2.0f;
    const PackedColor ambientState = MakeColor(0, 32, 32, 32);
    const PackedColor vertexColor = MakeColor(255, 255, 0, 0);

    const LitQuad quads[] = {
        {"in range of both lights, outside the spot's cone", -40, 0, 1.0f, false, true},
        {"in the spot light's falloff", -40, -70, 1.0f, false, true},
        {"beyond the point light's range", 40, 0, 1.0f, false, true},
        {"half-length normal kept", 40, 45, 0.5f, false, true},
        {"half-length normal renormalised", -120, 0, 0.5f, true, true},
        {"coloured world quad: ambient only", 120, 0, 1.0f, false, false},
    };

    Image image = Frame("lighting", MakeColor(255, 0, 0, 0), [&](GlDevice& d) {
        d.SetTransform(TransformType::Projection, Projection());
        d.SetTransform(TransformType::View, View);
        d.SetTransform(TransformType::World, ViewToWorld);
        d.SetMaterial(material);
        d.SetLight(0, InWorld(directional));
        d.SetLight(1, InWorld(point));
        d.SetLight(2, InWorld(spot));
        for (int i = 0; i < 3; ++i)
            d.LightEnable(i, true);
        d.SetRenderState(RenderState::Ambient, ambientState);
        for (const LitQuad& q : quads) {
            d.SetRenderState(RenderState::NormalizeNormals, q.normalize);
            if (q.mesh) {
                auto v = Quad<MeshVertex>(q.cx, q.cy, [&](float x, float y) {
                    return MeshVertex{x, y, Depth, 0, 0, -q.normalLength, 0, 0};
                });
                d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v.data());
            } else {
                auto v = Quad<WorldVertex>(q.cx, q.cy, [&](float x, float y) {
                    return WorldVertex{x, y, Depth, vertexColor, 0, 0};
                });
                d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v.data());
            }
        }
        // Unlit, a mesh is white and a world quad keeps its vertex colour.
        d.SetRenderState(RenderState::Lighting, 0);
        auto mesh = Quad<MeshVertex>(120, 45, [](float x, float y) { return MeshVertex{x, y, Depth, 0, 0, -1, 0, 0}; });
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, mesh.data());
        auto world = Quad<WorldVertex>(-120, 45, [&](float x, float y) { return WorldVertex{x, y, Depth, vertexColor, 0, 0}; });
        d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, world.data());
    });

    const std::vector<Light> lights = {directional, point, spot};
    for (const LitQuad& q : quads) {
        Vector3 normal{0, 0, -q.normalLength};
        if (q.normalize)
            normal = Normalize(normal);
        ColorValue source = q.mesh ? material.diffuse : ColorValue{1, 0, 0, 1};
        // Every corner of each quad is lit alike.
        Rgb expected = Reference({q.cx - Half, q.cy - Half, Depth}, normal, q.mesh, source, material, lights,
                                 ambientState);
        int px, py;
        ScreenPoint(q.cx, q.cy, px, py);
        ExpectPixelNear(image, px, py, expected, 2.0, q.name);
    }
    // The point light does reach the first quad, and would reach the second
    // but for its range.
    Rgb inRange = Reference({-60, -20, Depth}, {0, 0, -1}, true, material.diffuse, material, lights, ambientState);
    Light unlimited = point;
    unlimited.range = 1000.0f;
    Rgb withoutRange = Reference({20, -20, Depth}, {0, 0, -1}, true, material.diffuse, material,
                                 {directional, unlimited, spot}, ambientState);
    Rgb beyond = Reference({20, -20, Depth}, {0, 0, -1}, true, material.diffuse, material, lights, ambientState);
    EXPECT_GT(inRange.r, beyond.r + 50);
    EXPECT_GT(withoutRange.r, beyond.r + 30);
    // The spot light reaches its quad's corners through its falloff: more
    // than nothing, less than its whole light.
    const Vector3 spotCorner{-60, -90, Depth};
    Light wholeSpot = spot;
    wholeSpot.falloff = 0.0f;
    Rgb inFalloff = Reference(spotCorner, {0, 0, -1}, true, material.diffuse, material, lights, ambientState);
    Rgb withoutSpot = Reference(spotCorner, {0, 0, -1}, true, material.diffuse, material, {directional, point},
                                ambientState);
    Rgb underWholeSpot = Reference(spotCorner, {0, 0, -1}, true, material.diffuse, material,
                                   {directional, point, wholeSpot}, ambientState);
    EXPECT_GT(inFalloff.g, withoutSpot.g + 30);
    EXPECT_LT(inFalloff.g, underWholeSpot.g - 30);

    int px, py;
    ScreenPoint(120, 45, px, py);
    ExpectPixelNear(image, px, py, {255, 255, 255}, 0.0, "unlit mesh");
    ScreenPoint(-120, 45, px, py);
    ExpectPixelNear(image, px, py, {255, 0, 0}, 0.0, "unlit world quad");
}
} // namespace
