/*
 * Checks sprite effects. CreateSprite builds numbered frame names, enters each in the sprite
 * texture cache once and keeps their slots. UpdateSprite moves the frame timer, repeats, colour,
 * sizes and motion on by a time step, and leaves a dead sprite unchanged. DrawSpriteFacing and
 * DrawSpriteOriented each draw one four-vertex world-space triangle strip; both take the name of
 * the texture bound last, skip the bind when it matches and update it after a bind. Every test
 * builds its own recording device and cache.
 */
#include "render/sprite_effect.h"

#include <gtest/gtest.h>

#include "platform/recording_device.h"
#include "support/expected_states.h"
#include "support/recorded_calls.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
const std::string kRender = FIXTURES_DIR "/render";

// Builds a sprite at (10, 20, 30) with half sizes 4 and 2, whose frames are named from grey_8x8
// with jpg; each test sets the frame count, frame time and repeats.
SpriteParams Params(int frames, float duration, int repeats)
{
    SpriteParams p;
    p.position = {10, 20, 30};
    p.halfWidth = 4;
    p.halfHeight = 2;
    p.baseName = "grey_8x8";
    p.extension = "jpg";
    p.frameCount = frames;
    p.frameDuration = duration;
    p.repeats = repeats;
    return p;
}

void ExpectCorner(const WorldVertex& v, Vector3 at, float u, float tv)
{
    ExpectNear({v.x, v.y, v.z}, at, 1e-4f);
    EXPECT_EQ(v.u, u);
    EXPECT_EQ(v.v, tv);
}
} // namespace

TEST(SpriteEffect, FrameNamesAreNumberedWithoutPaddingAndAOneFrameNameHasNoNumber)
{
    // The index is appended as it is: 0 gives blow000 and 10 gives blow0010.
    auto blow = SpriteFrameNames("blow00", "jpg", 20);
    ASSERT_EQ(blow.size(), 20u);
    EXPECT_EQ(blow.front(), "blow000.jpg");
    EXPECT_EQ(blow[10], "blow0010.jpg");
    EXPECT_EQ(blow.back(), "blow0019.jpg");
    EXPECT_EQ(SpriteFrameNames("shade", "tga", 1), std::vector<std::string>{"shade.tga"});
}

TEST(SpriteEffect, CreationRegistersEachFrameOnceAndFindsItsSlots)
{
    RecordingDevice device;
    TextureCache sprites(10, kRender);
    // The texture entered first takes slot 0, so the sprite's frame lands in slot 1.
    RegisterTexture(device, sprites, "red_4x2.bmp");
    SpriteParams p = Params(1, 1, 1);
    p.direction = {0, 0, 2};
    p.speed = 100;
    p.friction = 1;
    SpriteEffect a = CreateSprite(device, sprites, p);
    SpriteEffect b = CreateSprite(device, sprites, p);
    // One texture is created for red_4x2 and one for the sprite's frame, which the second sprite
    // finds already entered.
    EXPECT_EQ(CountCalls(device, "CreateTexture"), 2);
    EXPECT_EQ(a.frameSlots, std::vector<int>{1});
    EXPECT_EQ(b.frameSlots, std::vector<int>{1});
    EXPECT_TRUE(a.alive && a.visible && a.active);
    // The direction (0, 0, 2) is stored with length 1.
    EXPECT_EQ(a.motion.linearDirection.z, 1.0f); // normalised
    EXPECT_EQ(a.motion.linearSpeed, 100.0f);
    EXPECT_EQ(a.halfWidthRate, 0.0f);
}

// A frame count read from a block file ("NumTextures = 2000000000") builds no
// more frame names than the cache has slots.
TEST(SpriteEffect, FramesStopAtTheCachesSlots)
{
    RecordingDevice device;
    TextureCache sprites(10, kRender);
    SpriteEffect sprite = CreateSprite(device, sprites, Params(2000000000, 0.05f, 1));
    // The ten-slot cache caps the frame count at 10, so the names end at index 9: "grey_8x8" +
    // "9".
    EXPECT_EQ(sprite.frameCount, 10);
    ASSERT_EQ(sprite.frameNames.size(), 10u);
    EXPECT_EQ(sprite.frameNames.back(), "grey_8x89.jpg");
    EXPECT_EQ(sprite.frameSlots.size(), 10u);
}

TEST(SpriteEffect, TwentyFramesOfAFiftiethDieAfterOneSecondAtASteadyRate)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    SpriteEffect sprite = CreateSprite(device, sprites, Params(20, 0.05f, 1));
    const float dt = 0.0501f; // each frame's timer passes the duration on the next update
    // Each of the first 19 updates moves on one frame, reaching the last of 20; the 20th update
    // ends the single cycle after about one second.
    for (int update = 1; update <= 19; ++update) {
        UpdateSprite(sprite, dt);
        ASSERT_TRUE(sprite.alive) << update;
        ASSERT_EQ(sprite.currentFrame, update);
    }
    UpdateSprite(sprite, dt);
    EXPECT_FALSE(sprite.alive);
}

TEST(SpriteEffect, RepeatsCountWholeCyclesAndEndlessNeverRunsOut)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    // With two frames and 0.11 s per update, each update moves on one frame, so two cycles take
    // four updates.
    SpriteEffect twice = CreateSprite(device, sprites, Params(2, 0.1f, 2));
    SpriteEffect endless = CreateSprite(device, sprites, Params(2, 0.1f, 10000));
    int updates = 0;
    while (twice.alive && updates < 100) {
        UpdateSprite(twice, 0.11f);
        UpdateSprite(endless, 0.11f);
        ++updates;
    }
    EXPECT_EQ(updates, 4);
    for (int i = 0; i < 1000; ++i)
        UpdateSprite(endless, 0.11f);
    EXPECT_TRUE(endless.alive);
    // A repeat count of 10000 is never counted down, so that sprite keeps running.
    EXPECT_EQ(endless.repeatsLeft, 10000);
}

TEST(SpriteEffect, FadingOutKillsWhateverTheRepeatsAndColourStaysInRange)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    SpriteParams p = Params(1, 100, 10000);
    p.color = {250, 10, 128, 100};
    p.colorRate = {100, -100, 0, -100};
    SpriteEffect sprite = CreateSprite(device, sprites, p);
    // Half a second of the rates gives 300, clamped to 255, then -40, clamped to 0, then 128
    // unchanged and 50.
    UpdateSprite(sprite, 0.5f);
    EXPECT_TRUE(sprite.alive);
    EXPECT_EQ(sprite.color, (std::array<float, 4>{255, 0, 128, 50}));
    // The alpha reaches 0, which kills the sprite even though its 10000 repeats never run out.
    UpdateSprite(sprite, 0.5f);
    EXPECT_FALSE(sprite.alive);
    EXPECT_EQ(sprite.color[3], 0.0f);
    // A dead sprite no longer changes.
    UpdateSprite(sprite, 0.5f);
    EXPECT_EQ(sprite.color[1], 0.0f);
    // The timer holds only the two half seconds during which the sprite was alive.
    EXPECT_EQ(sprite.frameTimer, 1.0f);
}

TEST(SpriteEffect, SizesFollowTheirRatesButStayAboveAHundredth)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    SpriteEffect sprite = CreateSprite(device, sprites, Params(1, 100, 1));
    // The half width 4 shrinks by 10 per second and the half height 2 grows by 6 per second, so
    // after 0.25 s they are 1.5 and 3.5.
    SetSizeRates(sprite, -10, 6);
    UpdateSprite(sprite, 0.25f);
    EXPECT_FLOAT_EQ(sprite.halfWidth, 1.5f);
    EXPECT_FLOAT_EQ(sprite.halfHeight, 3.5f);
    UpdateSprite(sprite, 0.25f);
    // The next 0.25 s would take the half width to -1, so it stops at 0.01.
    EXPECT_FLOAT_EQ(sprite.halfWidth, 0.01f);
}

TEST(SpriteEffect, GlidesWithItsMotionFrame)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    SpriteParams p = Params(1, 100, 1);
    p.direction = {0, -1, 0};
    p.speed = 100;
    p.friction = 1;
    SpriteEffect sprite = CreateSprite(device, sprites, p);
    // In half a second the sprite moves 50 down from y 20, and its speed falls from 100 to 50.
    UpdateSprite(sprite, 0.5f);
    EXPECT_FLOAT_EQ(sprite.motion.position.y, -30.0f);
    EXPECT_FLOAT_EQ(sprite.motion.linearSpeed, 50.0f);
}

TEST(SpriteEffect, FacingQuadTurnsToTheCameraWithCornersTextureAndColour)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    SpriteParams p = Params(1, 1, 1);
    p.color = {255.9f, 128, 0, 55};
    p.sourceBlend = Blend::SrcAlpha;
    p.destinationBlend = Blend::One;
    p.depth = true;
    SpriteEffect sprite = CreateSprite(device, sprites, p);
    MotionFrame camera;
    camera.position = {110, 20, 30}; // along +x from the sprite
    std::string lastTexture;
    DrawSpriteFacing(sprite, camera, device, sprites, lastTexture);
    ASSERT_EQ(device.draws.size(), 1u);
    const RecordedDraw& draw = device.draws[0];
    EXPECT_EQ(draw.format, VertexFormat::World);
    EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
    // Facing +x, the quad spans U = (0, 1, 0) and V = (0, 0, -1).
    ExpectCorner(draw.Vertex<WorldVertex>(0), {10, 22, 26}, 0, 0);
    // The half height 2 puts y at 22 or 18, and the half width 4 puts z at 26 or 34, around the
    // centre (10, 20, 30).
    ExpectCorner(draw.Vertex<WorldVertex>(1), {10, 22, 34}, 1, 0);
    ExpectCorner(draw.Vertex<WorldVertex>(2), {10, 18, 26}, 0, 1);
    ExpectCorner(draw.Vertex<WorldVertex>(3), {10, 18, 34}, 1, 1);
    // Alpha comes first in the colour, and 255.9 is cut to 255.
    EXPECT_EQ(draw.Vertex<WorldVertex>(0).color, MakeColor(55, 255, 128, 0));
    EXPECT_NE(draw.state.texture, nullptr);
    // The bound frame's name is kept for the next draw.
    EXPECT_EQ(lastTexture, "grey_8x8.jpg");
    // With depth set, the draw turns depth testing and writing on, and turns lighting and fog off.
    ExpectStates(draw.state, {{RenderState::ZEnable, true},
                              {RenderState::ZWriteEnable, true},
                              {RenderState::Lighting, false},
                              {RenderState::FogEnable, false},
                              {RenderState::DestBlend, Blend::One},
                              {TextureStageState::ColorOp, TextureOp::SelectArg1},
                              {TextureStageState::MipFilter, TextureFilter::Point}});
}

TEST(SpriteEffect, BindingIsSkippedWhileTheLastTextureNameMatches)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    SpriteEffect sprite = CreateSprite(device, sprites, Params(1, 1, 1));
    MotionFrame camera;
    camera.position = {10, 20, 100};
    std::string lastTexture = "grey_8x8.jpg";
    device.Reset();
    // The frame's name already matches, so no bind is made.
    DrawSpriteFacing(sprite, camera, device, sprites, lastTexture);
    EXPECT_EQ(CountCalls(device, "SetTexture 0"), 0);
    lastTexture = "other.jpg";
    DrawSpriteFacing(sprite, camera, device, sprites, lastTexture);
    EXPECT_EQ(CountCalls(device, "SetTexture 0"), 1);
    sprite.alive = false;
    // A dead sprite is not drawn, which leaves the count at two draws.
    DrawSpriteFacing(sprite, camera, device, sprites, lastTexture);
    EXPECT_EQ(device.draws.size(), 2u);
}

TEST(SpriteEffect, OrientedQuadUsesItsOwnAxesAndKeepsFogAndOperations)
{
    RecordingDevice device;
    TextureCache sprites(30, kRender);
    SpriteEffect sprite = CreateSprite(device, sprites, Params(1, 1, 10000));
    // Laid flat: first axis up.
    sprite.motion.TurnToward(sprite.motion.firstAxis, sprite.motion.position + Vector3{0, 1, 0.0001f});
    device.SetState(RenderState::FogEnable, true);
    device.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
    std::string lastTexture;
    DrawSpriteOriented(sprite, device, sprites, lastTexture);
    ASSERT_EQ(device.draws.size(), 1u);
    const RecordedDraw& draw = device.draws[0];
    // All four corners lie at the sprite's height of 20, so the quad lies flat.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(draw.Vertex<WorldVertex>(i).y, 20.0f, 1e-3f) << i;
    // The fog and the colour operation set before the draw are kept; alpha testing passes values
    // of 8 or more, and depth testing is off.
    ExpectStates(draw.state, {{RenderState::FogEnable, true},
                              {TextureStageState::ColorOp, TextureOp::Modulate},
                              {RenderState::AlphaRef, 8},
                              {RenderState::AlphaFunc, CompareFunc::GreaterEqual},
                              {RenderState::ZEnable, false}});
}
