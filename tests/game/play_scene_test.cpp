/*
 * DrawPlayScene is tested through the recording device on a hand-built PlaySceneView holding one
 * of every kind of object, each with its own label. Shadows and clouds have no mesh of their own,
 * so the fixture names the spots where they must land. Draw clears the recording and draws one
 * frame scaled for an 800-wide screen. The tests then read back the order of labelled draws and
 * the render states on each one, including what the frame leaves set for the next.
 */
#include "game/play_scene.h"

#include "actors/hero/player_character.h"

#include "recorded_text.h"
#include "render/effect_catalogue.h"
#include "scene_fixture.h"

using namespace kollo2;

namespace {
// The constructor builds the whole view. The fields below own the sprites and lists the view
// points at, so they must outlive every Draw.
class PlaySceneTest : public SceneTest {
protected:
    PlaySceneTest()
    {
        view.camera = &camera;
        clouds.textureName = "cloud4.jpg";
        // The cloud layer's draw is expected at y -300, below the floor at -30.
        spots["clouds"] = {1050, -300, 1050};
        view.clouds = &clouds;
        view.floor = &AddMesh("floor", {1000, -30, 1000});
        view.largeShadow = &large;
        view.smallShadow = &small;
        decals.push_back(Sprite("decal", {600, -40, 600}));
        view.decals = decals;

        view.hero = &AddModel("hero", {100, 70, 200});
        // The hero's shadow lies 70 units under the hero at y 70. The monster, flyer and fuel
        // shadows lie at y -50 under their owners.
        spots["hero shadow"] = {100, 0, 200};
        view.monsters = {{&AddModel("monster", {300, 20, 400}), false}};
        spots["monster shadow"] = {300, -50, 400};
        view.flyers = {{&AddModel("flyer", {500, 130, 600}), {}}};
        spots["flyer shadow"] = {500, -50, 600};
        // The bomb comes paired with its spark sprite. The spark draws later, among the effects,
        // not with the bomb mesh.
        view.bombs = {{&AddMesh("bomb", {800, 0, 0}), &spark}};
        view.floorBonuses = {&AddMesh("bonus", {900, 0, 100})};
        view.fuelContainers = {&AddMesh("fuel", {700, 10, 800})};
        spots["fuel shadow"] = {700, -50, 800};
        AddBlock("block", {10, 0, 10});
        view.blocks = blocks;
        view.activeBonusIcons = {&AddMesh("bonus icon", {1, 2, 3})};
        effects.push_back(Sprite("effect", {20, 0, 0}));
        view.effects = effects;
        smoke.push_back(Sprite("smoke", {80, 0, 0}));
        view.smoke = smoke;
        view.hud.timeLeft = 180;
        view.hudIcons = {&AddMesh("hud icon", {4, 5, 6})};
        font = HalfWidthFont(device);
    }
    // Resetting the device first makes the recording hold this frame's draws only.
    void Draw()
    {
        device.Reset();
        DrawPlayScene(view, device, textures, font, ScaleForWidth(800));
    }

    CloudLayer clouds;
    // The two blob shadows differ only in the size passed to BlobShadowParams, 50 and 40.
    SpriteEffect large = CreateSprite(device, textures.sprite, BlobShadowParams(50));
    SpriteEffect small = CreateSprite(device, textures.sprite, BlobShadowParams(40));
    SpriteEffect spark = Sprite("spark", {800, 40, 0}, "parti", 8);
    std::vector<SpriteEffect> decals, effects, smoke;
    BitmapFont font;
    PlaySceneView view;
};

// A render state paired with the value a draw must carry for it.
struct StateIs {
    RenderState state;
    uint32_t value;
};
} // namespace

TEST_F(PlaySceneTest, PassesInOrderEachWithItsStates)
{
    Draw();
    // The order is the sky, then the floor, then the shadows and decal lying on it, then models,
    // pick-ups, block meshes, icons, effects, smoke and the HUD last.
    EXPECT_EQ(DrawOrder(),
              (std::vector<std::string>{"clouds", "floor", "hero shadow", "monster shadow", "flyer shadow",
                                        "fuel shadow", "decal", "hero", "monster", "flyer", "bomb", "bonus", "fuel",
                                        "block meshes", "bonus icon", "block effects", "effect", "spark", "smoke",
                                        "hud", "hud icon"}));
    using R = RenderState;
    // Only the listed states are checked for each label; any other state may hold any value.
    const std::map<std::string, std::vector<StateIs>> states = {
        {"clouds", {{R::ZEnable, 0}, {R::ZWriteEnable, 0}, {R::FogEnable, 0}, {R::Lighting, 0}, {R::AlphaBlendEnable, 0}}},
        {"floor", {{R::ZEnable, 1}, {R::ZWriteEnable, 1}, {R::Lighting, 1}, {R::AlphaBlendEnable, 0}}},
        {"hero shadow", {{R::ZEnable, 0}, {R::ZWriteEnable, 0}}},
        {"decal", {{R::ZEnable, 0}, {R::ZWriteEnable, 0}}},
        {"hero", {{R::ZEnable, 1}, {R::ZWriteEnable, 1}, {R::Lighting, 1}, {R::FogEnable, 1}}},
        {"flyer", {{R::ZEnable, 1}, {R::Lighting, 1}, {R::FogEnable, 1}}},
        {"bomb", {{R::ZEnable, 1}, {R::Lighting, 1}, {R::FogEnable, 1}}},
        {"bonus", {{R::ZEnable, 1}, {R::Lighting, 0}, {R::FogEnable, 1}}},
        {"fuel", {{R::ZEnable, 1}, {R::Lighting, 0}, {R::FogEnable, 1}}},
        {"block meshes", {{R::Lighting, 1}, {R::FogEnable, 0}, {R::AlphaTestEnable, 0}, {R::AlphaBlendEnable, 0}}},
        {"bonus icon", {{R::Lighting, 0}, {R::AlphaBlendEnable, 0}, {R::FogEnable, 0}}},
        {"hud icon", {{R::Lighting, 0}, {R::FogEnable, 0}}},
    };
    // Every label must have at least one draw, and each of its draws must carry all of the listed
    // values.
    for (const auto& [label, expected] : states) {
        std::vector<const RecordedDraw*> draws = DrawsOf(label);
        ASSERT_FALSE(draws.empty()) << label;
        for (const RecordedDraw* draw : draws)
            for (StateIs s : expected)
                EXPECT_EQ(draw->state.Get(s.state), s.value) << label << ", state " << static_cast<int>(s.state);
    }
    // What the frame leaves for the next: depth and fog back on.
    EXPECT_EQ(device.state.Get(R::ZEnable), 1u);
    EXPECT_EQ(device.state.Get(R::ZWriteEnable), 1u);
    EXPECT_EQ(device.state.Get(R::FogEnable), 1u);
}

TEST_F(PlaySceneTest, ABlinkingHeroKeepsItsShadow)
{
    // With this ReturnGuard value, the frame skips the hero's body but still draws its shadow
    // once.
    view.hero->countdowns[PlayerCharacter::ReturnGuard].value = 0.15f;
    Draw();
    EXPECT_TRUE(DrawsOf("hero").empty());
    EXPECT_EQ(DrawsOf("hero shadow").size(), 1u);
}

TEST_F(PlaySceneTest, BlocksStandingOnTheFloorGoFirstAndTheFloorLaysItsDepthAfterItsMarks)
{
    AddBlock("slab", {40, 100, 40});
    view.blocks = blocks;
    BlockBounds bounds;
    // The two bounds differ only in their last flag. Only the block that has it set draws before
    // the floor.
    bounds[blocks[0].get()] = {{10, 0, 10}, 50, true, true};
    bounds[blocks[1].get()] = {{40, 100, 40}, 50, true, false};
    view.blockBounds = &bounds;
    view.shortcuts.cullBlocks = false; // the recording device's view volume is the unit cube
    Draw();
    EXPECT_EQ(DrawOrder(),
              (std::vector<std::string>{"clouds", "block meshes", "floor", "hero shadow", "monster shadow",
                                        "flyer shadow", "fuel shadow", "decal", "floor", "hero", "monster", "flyer",
                                        "bomb", "bonus", "fuel", "slab meshes", "bonus icon", "block effects",
                                        "slab effects", "effect", "spark", "smoke", "hud", "hud icon"}));
    using R = RenderState;
    // The floor draws twice: once for colour without depth, and once for depth without colour.
    const std::vector<const RecordedDraw*> floor = DrawsOf("floor");
    ASSERT_EQ(floor.size(), 2u);
    const std::vector<std::pair<const RecordedDraw*, std::vector<StateIs>>> expected = {
        {DrawsOf("block meshes").front(),
         {{R::ZEnable, 1}, {R::ZWriteEnable, 1}, {R::Lighting, 1}, {R::FogEnable, 0}, {R::AlphaTestEnable, 0}}},
        // Coloured where no block stands in front, without depth...
        {floor[0], {{R::ZEnable, 1}, {R::ZWriteEnable, 0}, {R::ColorWriteEnable, ColorWriteAll}, {R::Lighting, 1}}},
        // ...so that the marks are hidden by the blocks alone...
        {DrawsOf("hero shadow").front(), {{R::ZEnable, 1}, {R::ZWriteEnable, 0}}},
        {DrawsOf("decal").front(), {{R::ZEnable, 1}, {R::ZWriteEnable, 0}}},
        // ...and then its depth, for what sinks into it.
        {floor[1], {{R::ZEnable, 1}, {R::ZWriteEnable, 1}, {R::ColorWriteEnable, 0}}},
        {DrawsOf("hero").front(), {{R::ColorWriteEnable, ColorWriteAll}}},
        {DrawsOf("slab meshes").front(), {{R::Lighting, 1}, {R::FogEnable, 0}, {R::AlphaTestEnable, 0}}},
    };
    // Each pass is checked at its first draw, with only the states listed for it.
    for (const auto& [draw, states] : expected)
        for (StateIs s : states)
            EXPECT_EQ(draw->state.Get(s.state), s.value)
                << LabelOf(*draw) << ", state " << static_cast<int>(s.state);
    // The floor pass changes depth states on the draws only; the shared shadow sprite's own flags
    // must stay false.
    EXPECT_FALSE(large.depth) << "the shadow sprite is left as it was made";
    EXPECT_FALSE(large.depthTestOnly);
}
