/*
 * Exercises the effect group kinds and the sprite catalogue on a recording device. Each test
 * builds a Scene whose EffectContext refers to its device, its sprite cache, a shared puff
 * countdown, and the vectors that collect single effects and decals. Groups created or updated
 * through the context add to those vectors, and the tests count them. Groups are advanced with
 * their kind's update function or with UpdateEffectGroup, and drawn with DrawGroup. The random
 * generator is seeded in each Scene so particle directions and flight times repeat from run to
 * run.
 */
#include "render/effect_group_kinds.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "platform/recording_device.h"
#include "render/effect_catalogue.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Fixture folder from which the sprite cache reads frames.
const std::string kRender = FIXTURES_DIR "/render";

// The members the context refers to are declared before it, because members are constructed in
// declaration order; moving context up would bind it to objects not yet built.
struct Scene {
    RecordingDevice device;
    TextureCache sprites{500, kRender};
    // Countdown shared through the context; several updates test it to decide whether to add a
    // smoke puff.
    Countdown puff;
    std::vector<SpriteEffect> singles, decals;
    EffectContext context{device, sprites, puff, singles, decals};

    // A fixed seed makes the randomised debris and sparks follow the same paths on each run.
    Scene() { GameRandom::Seed(7); }
    // The shared puff countdown reloaded this frame, or not.
    void PuffReloaded(bool reloaded)
    {
        // A value equal to the period marks a reload on this frame; 0.05 is mid-count, so no
        // reload.
        puff.period = 0.1f;
        puff.value = reloaded ? 0.1f : 0.05f;
    }
};
} // namespace

TEST(EffectGroup, AGroupWhoseChildrenAllDiedIsFinishedAndDrawsNothing)
{
    Scene s;
    // The swirl serves only as a container here; it is advanced with UpdateGroup, not with its own
    // update.
    EffectGroup group = CreateSparkSwirl({0, 0, 0});
    // The two children differ only in frame duration, 0.1 against 1.0, which the check after the
    // updates uses to tell which one survived.
    AddChild(group, s.context, AdditiveSprite({}, 5, "smoka", 2, 0.1f, 1));
    AddChild(group, s.context, AdditiveSprite({}, 5, "smoka", 2, 1.0f, 1));
    MotionFrame camera;
    camera.position = {0, 0, -100};
    std::string last;
    UpdateGroup(group, 0.15f);
    UpdateGroup(group, 0.15f); // the short one dies here
    UpdateGroup(group, 0.01f); // and is removed here
    ASSERT_EQ(group.children.size(), 1u);
    EXPECT_EQ(group.children[0].sprite.frameDuration, 1.0f);
    EXPECT_TRUE(group.alive);
    DrawGroup(group, camera, s.device, s.sprites, last);
    // One draw per remaining child.
    EXPECT_EQ(s.device.draws.size(), 1u);
    // An inactive group draws nothing while keeping its children; it is reactivated before the
    // final updates.
    group.active = false;
    DrawGroup(group, camera, s.device, s.sprites, last);
    EXPECT_EQ(s.device.draws.size(), 1u);
    group.active = true;
    // Up to 40 steps of 0.11 s, 4.4 s in all, stopping once the group reports itself dead.
    for (int i = 0; i < 40 && group.alive; ++i)
        UpdateGroup(group, 0.11f);
    EXPECT_FALSE(group.alive);
    EXPECT_TRUE(group.children.empty());
    // A dead, empty group adds no draw, so the count stays at 1.
    DrawGroup(group, camera, s.device, s.sprites, last);
    EXPECT_EQ(s.device.draws.size(), 1u);
}

TEST(EffectGroup, BlastDebrisFliesUpFallsAndLeavesMarksAndFlashes)
{
    Scene s;
    const Vector3 blast{500, 0, 500};
    EffectGroup group = CreateBlastDebris(s.context, blast);
    ASSERT_EQ(group.particles.size(), 16u);
    EXPECT_EQ(group.children.size(), 16u);
    EXPECT_EQ(group.countdowns[1].value, 2.0f);
    // Particles start on a sphere of radius 30 about the blast, only in its upper half, with
    // flight times between 0.3 and 0.99 s.
    for (const GroupParticle& p : group.particles) {
        EXPECT_NEAR((p.motion.position - blast).Length(), 30.0f, 1e-3f);
        EXPECT_GE(p.motion.position.y, 0.0f);
        EXPECT_GE(p.flightTime, 0.3f);
        EXPECT_LE(p.flightTime, 0.99f + 1e-6f);
    }
    float highest = 0.0f;
    // No puff reload during the flight, so no smoke children are added and only landings change
    // the scene's vectors.
    s.PuffReloaded(false);
    // 200 steps of 0.02 s give 4 s, well past the longest 0.99 s flight; the loop stops as soon as
    // every particle has landed.
    for (int frame = 0; frame < 200 && !group.particles.empty(); ++frame) {
        UpdateBlastDebris(group, 0.02f, s.context);
        for (const GroupParticle& p : group.particles)
            highest = std::max(highest, p.motion.position.y);
    }
    // Since the particles start at y >= 0, a maximum above 1 shows they climbed before falling
    // back.
    EXPECT_GT(highest, 1.0f); // rose before falling
    EXPECT_TRUE(group.particles.empty());
    // Each landing leaves a flat mark and two single effects.
    ASSERT_EQ(s.decals.size(), 16u);
    EXPECT_EQ(s.singles.size(), 32u);
    // The mark lies flat at y = -40 facing up, and its half width shrinks at rate 2.5.
    const SpriteEffect& mark = s.decals[0];
    EXPECT_EQ(mark.frameNames, std::vector<std::string>{"sled1.tga"});
    EXPECT_EQ(mark.motion.position.y, -40.0f);
    EXPECT_NEAR(mark.motion.firstAxis.y, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(mark.halfWidthRate, -2.5f);
    // The first pair of singles: the one-frame carflr10.jpg effect with two repeats, then an
    // eight-frame effect.
    EXPECT_EQ(s.singles[0].frameNames[0], "carflr10.jpg");
    EXPECT_EQ(s.singles[0].repeatsLeft, 2);
    EXPECT_EQ(s.singles[0].halfWidthRate, -60.0f);
    EXPECT_EQ(s.singles[1].frameNames.size(), 8u);
}

TEST(EffectGroup, DebrisOutsideTheLevelLeavesNoMark)
{
    Scene s;
    // With the blast at x = -500, the landings still add 32 single effects but no decal.
    EffectGroup group = CreateBlastDebris(s.context, {-500, 0, 500});
    for (int frame = 0; frame < 200 && !group.particles.empty(); ++frame)
        UpdateBlastDebris(group, 0.02f, s.context);
    EXPECT_TRUE(s.decals.empty());
    EXPECT_EQ(s.singles.size(), 32u);
}

TEST(EffectGroup, DebrisSmokesOnEveryPuffReloadWhileItFlies)
{
    Scene s;
    EffectGroup group = CreateBlastDebris(s.context, {500, 0, 500});
    // A reload on the first update makes each of the 16 particles add a smoke child, so 16
    // children become 32; the newest has half width 10.
    s.PuffReloaded(true);
    UpdateBlastDebris(group, 0.02f, s.context);
    EXPECT_EQ(group.children.size(), 32u);
    EXPECT_EQ(group.children.back().sprite.halfWidth, 10.0f);
}

TEST(EffectGroup, SpawnWaitsSevenSecondsThenIsReadyForOneFrameThenDone)
{
    Scene s;
    // Creation already adds the 50-repeat birth effect to the singles.
    EffectGroup group = CreateSpawnGroup(s.context, {140, 20, 210});
    ASSERT_EQ(s.singles.size(), 1u);
    EXPECT_EQ(s.singles[0].frameNames[0], "born_effect0.jpg");
    EXPECT_EQ(s.singles[0].repeatsLeft, 50);
    EXPECT_EQ(s.singles[0].halfWidthRate, 8.0f);
    int frames = 0;
    // Bounded at 1000 frames so that a group which never leaves Waiting fails instead of hanging.
    while (group.spawnStage == SpawnStage::Waiting && frames < 1000) {
        UpdateSpawnGroup(group, 0.05f);
        ++frames;
        ASSERT_TRUE(group.alive) << frames; // alive through the wait, smoke or not
    }
    // About 140 frames of 0.05 s; the tolerance lets the switch fall on either side of the 7 s
    // mark.
    EXPECT_NEAR(frames * 0.05f, 7.0f, 0.051f);
    EXPECT_EQ(group.spawnStage, SpawnStage::Ready);
    // Ready lasts exactly one update; the next one marks the group Done and dead.
    UpdateSpawnGroup(group, 0.05f);
    EXPECT_EQ(group.spawnStage, SpawnStage::Done);
    EXPECT_FALSE(group.alive);
}

TEST(EffectGroup, ExhaustTrailFollowsItsOwnerThroughTheDispatcherAndPuffsOnReload)
{
    Scene s;
    const MotionFrame camera;
    // Created far away, at 10000 on each axis, so the owner's first move shifts the far smoke by a
    // large, easily checked amount.
    EffectGroup trail = CreateExhaustTrail(s.context, {10000, 10000, 10000});
    ASSERT_EQ(trail.children.size(), 1u);
    const Vector3 hidden = trail.children[0].sprite.motion.position;
    s.PuffReloaded(true);
    // The group is moved through its owner position; the dispatcher update below carries the group
    // and its children along.
    trail.ownerPosition = {100, 50, 100};
    UpdateEffectGroup(trail, 0.01f, camera, s.context);
    ASSERT_EQ(trail.children.size(), 2u);
    // The far smoke came along with the owner's first move.
    ExpectNear(trail.children[0].sprite.motion.position, hidden + Vector3{-9900, -9950, -9900}, 0.05f);
    const SpriteEffect& puff = trail.children[1].sprite;
    EXPECT_EQ(puff.frameNames[0], "soplo.jpg");
    EXPECT_EQ(puff.halfWidthRate, -50.0f);
    EXPECT_TRUE(puff.depth);
    const Vector3 before = puff.motion.position;
    EXPECT_NEAR(before.y, 30.0f - 0.01f * 100.0f, 1e-3f); // 20 below, then one step down
    s.PuffReloaded(false);
    // A second move by (30, 0, -10) without a reload shifts the existing puff by that same delta
    // and adds no new puff.
    trail.ownerPosition = {130, 50, 90};
    UpdateEffectGroup(trail, 0.01f, camera, s.context);
    ASSERT_EQ(trail.children.size(), 2u);
    EXPECT_NEAR(trail.children[1].sprite.motion.position.x, before.x + 30.0f, 1e-3f);
    EXPECT_NEAR(trail.children[1].sprite.motion.position.z, before.z - 10.0f, 1e-3f);
    // An owner that stays put leaves its puffs to their own drift.
    const Vector3 settled = trail.children[1].sprite.motion.position;
    UpdateEffectGroup(trail, 0.01f, camera, s.context);
    EXPECT_NEAR(trail.children[1].sprite.motion.position.x, settled.x, 1e-3f);
    EXPECT_NEAR(trail.children[1].sprite.motion.position.z, settled.z, 1e-3f);
}

TEST(EffectGroup, FlareWhirlSpiralsOutwardsWhileRising)
{
    Scene s;
    EffectGroup whirl = CreateFlareWhirl({1000, 0, 1000});
    whirl.countdowns[1].Start(4.0f, 0);
    // A reload on the first update adds one flare child; later updates without a reload only move
    // it.
    s.PuffReloaded(true);
    UpdateFlareWhirl(whirl, 0.02f, s.context);
    ASSERT_EQ(whirl.children.size(), 1u);
    s.PuffReloaded(false);
    auto radius = [&] {
        const Vector3 p = whirl.children[0].sprite.motion.position;
        return std::hypot(p.x - 1000.0f, p.z - 1000.0f);
    };
    const Vector3 start = whirl.children[0].sprite.motion.position;
    float r = radius();
    for (int i = 0; i < 10; ++i) {
        UpdateFlareWhirl(whirl, 0.02f, s.context);
        // Each 0.02 s step multiplies the distance from the centre axis by 1.02: from r = 10, the
        // next is 10.2.
        EXPECT_NEAR(radius(), r * 1.02f, 1e-2f);
        r = radius();
    }
    const Vector3 end = whirl.children[0].sprite.motion.position;
    EXPECT_GT(end.y, start.y);
    EXPECT_GT((Vector3{end.x, 0, end.z} - Vector3{start.x, 0, start.z}).Length(), 0.0f);
}

TEST(EffectGroup, SparkSwirlSparksComeToRestOnTheirPoints)
{
    Scene s;
    EffectGroup swirl = CreateSparkSwirl({1000, 100, 1000});
    swirl.countdowns[1].Start(4.0f, 0);
    MotionFrame camera;
    camera.position = {1000, 900, 400};
    s.PuffReloaded(true);
    UpdateSparkSwirl(swirl, 0.02f, camera, s.context);
    ASSERT_EQ(swirl.children.size(), 1u);
    const SpriteEffect& spark = swirl.children[0].sprite;
    EXPECT_EQ(spark.color[0], 200.0f);
    EXPECT_EQ(spark.colorRate[3], 50.0f);
    EXPECT_EQ(spark.halfWidthRate, -4.0f);
    EXPECT_GE(spark.motion.linearSpeed, 300.0f);
    // Sparks slow down only near the group: give this one a point close to it.
    swirl.children[0].anchor = {50, 20, -10};
    // Placed 30 units from the group's centre, with a slow speed of 100.
    swirl.children[0].sprite.motion.position = swirl.motion.position + Vector3{30, 0, 0};
    swirl.children[0].sprite.motion.linearSpeed = 100;
    s.PuffReloaded(false);
    swirl.countdowns[1].Clear();
    // 200 steps of 0.02 s, 4 s in all, for the spark to reach its point and stop.
    for (int i = 0; i < 200; ++i)
        UpdateSparkSwirl(swirl, 0.02f, camera, s.context);
    ASSERT_EQ(swirl.children.size(), 1u);
    const GroupChild& child = swirl.children[0];
    const MotionFrame& f = swirl.motion;
    // The anchor is read in the group's frame: x along thirdAxis, y along secondAxis and z along
    // firstAxis, added to the group's position.
    const Vector3 point = f.position + f.thirdAxis * child.anchor.x + f.secondAxis * child.anchor.y +
                          f.firstAxis * child.anchor.z;
    EXPECT_EQ(child.sprite.motion.linearSpeed, 0.0f);
    EXPECT_NEAR((child.sprite.motion.position - point).Length(), 0.0f, 1e-3f);
}

TEST(EffectCatalogue, PreloadsTheHundredAndTwentyFourFramesInOrder)
{
    // 124 names in a fixed order; the samples at indices 9 and 10 show where one family of frames
    // ends and the next begins.
    auto names = SpritePreloadList();
    ASSERT_EQ(names.size(), 124u);
    EXPECT_EQ(names.front(), "nm10.jpg");
    EXPECT_EQ(names[9], "nm19.jpg");
    EXPECT_EQ(names[10], "p10.jpg");
    EXPECT_EQ(names[20], "smoka0.jpg");
    EXPECT_EQ(names[33], "born_effect0.jpg");
    EXPECT_EQ(names[88], "blow000.jpg");
    EXPECT_EQ(names[98], "blow0010.jpg");
    EXPECT_EQ(names[108], "flare1_000.jpg");
    EXPECT_EQ(names.back(), "flare1_0015.jpg");
    RecordingDevice device;
    TextureCache sprites(500, kRender);
    PreloadSpriteTextures(device, sprites);
    // Preloading fills the cache with exactly the 124 frames; FindTexture returns a name's slot,
    // 54 for ea0.jpg.
    EXPECT_EQ(sprites.Count(), 124);
    EXPECT_EQ(FindTexture(sprites, "ea0.jpg"), 54);
}

TEST(EffectCatalogue, EffectsCarryTheirLooks)
{
    SpriteParams shadow = BlobShadowParams(50);
    // The file name is rebuilt from the base name and extension; the shadow repeats endlessly and
    // blends with inverse source alpha.
    EXPECT_EQ(shadow.baseName + "." + shadow.extension, "shade.tga");
    EXPECT_EQ(shadow.repeats, Countdown::Endless);
    EXPECT_EQ(shadow.color[3], 125.0f);
    EXPECT_EQ(shadow.destinationBlend, Blend::InvSrcAlpha);
    SpriteParams fire = BlastFireParams({1, 2, 3});
    EXPECT_EQ(fire.frameCount, 20);
    EXPECT_EQ(fire.halfWidth, 100.0f);
    EXPECT_EQ(fire.destinationBlend, Blend::One);
    EXPECT_EQ(fire.colorOp, TextureOp::SelectArg1);
    EXPECT_EQ(fire.color[3], 55.0f);
    EXPECT_TRUE(BombSparkParams({}).depth);
    EXPECT_EQ(ParticleFlareParams({}).colorOp, TextureOp::Modulate2x);
    SpriteParams puff = ExhaustPuffParams({0, 100, 0});
    // The puff is placed 20 below the given point, from 100 down to 80, and points down.
    EXPECT_EQ(puff.position.y, 80.0f);
    EXPECT_EQ(puff.direction.y, -1.0f);
}
