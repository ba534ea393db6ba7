/*
 * Checks DrawEffects, which draws the play view's sprites and effect groups, each set up by the
 * scene fixture at a labelled spot. The fixture's camera is given to the view. Each test fills the
 * view's lists, runs the pass, and reads back the labelled draw order, the render state of the
 * flares, or the order left in the smoke list. Together they fix the pass order, an added flare
 * for every debris fragment, and smoke sorted farthest first.
 */
#include "game/effects_pass.h"

#include "render/effect_catalogue.h"
#include "scene_fixture.h"

using namespace kollo2;

namespace {
class EffectsPassTest : public SceneTest {
protected:
    EffectsPassTest() { view.camera = &camera; }
    PlaySceneView view;
};
} // namespace

TEST_F(EffectsPassTest, ListsInTheirOrderThenJetsFlaresSparksAndSmoke)
{
    AddBlock("block", {10, 0, 10});
    // Only "block effects" stands for this block in the expected order.
    view.blocks = blocks;
    std::vector<SpriteEffect> effects{Sprite("effect", {20, 0, 0})};
    std::vector<SpriteEffect> gunFire{Sprite("gun fire", {30, 0, 0})};
    std::vector<SpriteEffect> flyerFire{Sprite("flyer fire", {40, 0, 0})};
    std::vector<EffectGroup> debris{Group("debris", {50, 0, 0})};
    std::vector<EffectGroup> monsterBirths{Group("monster birth", {60, 0, 0})};
    std::vector<EffectGroup> flyerBirths{Group("flyer birth", {70, 0, 0})};
    std::vector<SpriteEffect> smoke{Sprite("smoke", {80, 0, 0})};
    view.effects = effects;
    view.gunProjectiles = gunFire;
    view.flyerProjectiles = flyerFire;
    view.debris = debris;
    view.monsterBirths = monsterBirths;
    view.flyerBirths = flyerBirths;
    view.smoke = smoke;
    // One fragment of debris in flight.
    GroupParticle fragment;
    fragment.motion.position = {55, 5, 0};
    debris[0].particles.push_back(fragment);
    // The flare is found by its position, which is the fragment's own.
    spots["flare"] = fragment.motion.position;
    // Jet flames show on the flyer2 kind only.
    EffectGroup jet1 = Group("flyer2 jet 1", {90, 0, 0}), jet2 = Group("flyer2 jet 2", {91, 0, 0});
    EffectGroup plainTrail = Group("flyer1 trail", {95, 0, 0});
    AnimatedModel& flyer1 = AddModel("flyer1", {500, 130, 600});
    AnimatedModel& flyer2 = AddModel("flyer2", {520, 130, 600});
    flyer1.modelName = "flyer1.mdl";
    flyer2.modelName = "flyer2.mdl";
    // Only the flyer whose model is flyer2.mdl gets its jets drawn: flyer1's trail is absent from
    // the expected order.
    view.flyers = {{&flyer1, {&plainTrail, &plainTrail}}, {&flyer2, {&jet1, &jet2}}};
    SpriteEffect spark = Sprite("spark", {100, 0, 0}, "parti", 8);
    XMesh& bomb = AddMesh("bomb", {100, -40, 0});
    view.bombs = {{&bomb, &spark}};

    DrawEffects(view, device, textures);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"block effects", "effect", "gun fire", "flyer fire", "debris",
                                                      "monster birth", "flyer birth", "flyer2 jet 1", "flyer2 jet 2",
                                                      "flare", "spark", "smoke"}));
}

TEST_F(EffectsPassTest, EveryFragmentOfDebrisCarriesAnAddedFlare)
{
    // Fragments 0 and 2 go into the first group and 1 into the second. The draw order 0, 2, 1
    // shows flares going group by group.
    std::vector<EffectGroup> debris(2);
    for (int i = 0; i < 3; ++i) {
        GroupParticle fragment;
        fragment.motion.position = {100.0f * i, 50, 300};
        debris[i % 2].particles.push_back(fragment);
        spots["flare " + std::to_string(i)] = fragment.motion.position;
    }
    view.debris = debris;
    DrawEffects(view, device, textures);

    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"flare 0", "flare 2", "flare 1"})); // group by group
    for (const RecordedDraw& draw : device.draws) {
        const DeviceState& s = draw.state;
        EXPECT_EQ(s.Get(RenderState::SrcBlend), static_cast<uint32_t>(Blend::SrcAlpha));
        EXPECT_EQ(s.Get(RenderState::DestBlend), static_cast<uint32_t>(Blend::One));
        EXPECT_EQ(s.Get(TextureStageState::ColorOp), static_cast<uint32_t>(TextureOp::Modulate2x));
        EXPECT_EQ(s.Get(TextureStageState::AlphaOp), static_cast<uint32_t>(TextureOp::Modulate2x));
        EXPECT_EQ(s.texture, TextureFor(textures.sprite, "carflr10.jpg"));
        EXPECT_NE(s.texture, nullptr);
        // 40 units each way, turned to the camera.
        const WorldVertex& corner = draw.Vertex<WorldVertex>(0);
        // Each corner is 40 along two axes from the centre, so 40√2, about 56.57, away.
        EXPECT_NEAR((Vector3{corner.x, corner.y, corner.z} - DrawnAt(draw)).Length(), 40 * std::sqrt(2.0f), 1e-2f);
    }
}

TEST_F(EffectsPassTest, SmokeIsDrawnFarthestFirstAndTheListKeepsThatOrder)
{
    // Distances from the camera at (1500, 800, 1000): near, far, middle, and
    // a second puff exactly as far as the middle one.
    std::vector<SpriteEffect> smoke{Sprite("near", {1400, 800, 1000}), Sprite("far", {1200, 800, 1000}),
                                    Sprite("middle", {1300, 800, 1000}), Sprite("middle too", {1500, 1000, 1000})};
    view.smoke = smoke;
    DrawEffects(view, device, textures);

    const std::vector<std::string> farthestFirst{"far", "middle", "middle too", "near"};
    EXPECT_EQ(DrawOrder(), farthestFirst);
    std::vector<std::string> kept;
    for (const SpriteEffect& puff : smoke)
        kept.push_back(LabelAt(puff.motion.position));
    EXPECT_EQ(kept, farthestFirst);
    // Depth is left off after the smoke.
    EXPECT_EQ(device.state.Get(RenderState::ZEnable), 0u);
    EXPECT_EQ(device.state.Get(RenderState::ZWriteEnable), 0u);
}
