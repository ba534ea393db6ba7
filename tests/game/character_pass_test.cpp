/*
 * Checks DrawCharacters on the scene fixture: which models it draws, in what order, with what
 * render state, and when the hero is left out. The first test draws the hero, both monsters (the
 * dying one too) and the flyer, in that order, with lighting and fog on for every draw, and finds
 * lighting off again afterwards. The second steps the hero's ReturnGuard countdown across 0.125
 * and checks that the draws and HeroBlinkedOut agree.
 */
#include "game/character_pass.h"

#include "actors/hero/player_character.h"

#include "scene_fixture.h"

using namespace kollo2;

TEST_F(SceneTest, CharactersDrawTheHeroMonstersThenFlyersLitAndFogged)
{
    PlaySceneView view;
    view.hero = &AddModel("hero", {100, 70, 200});
    view.monsters = {{&AddModel("monster 1", {300, 20, 400}), false}, {&AddModel("monster 2", {310, 20, 410}), true}};
    view.flyers = {{&AddModel("flyer", {500, 130, 600}), {}}};
    // Both are off beforehand, so the 1s below come from the pass itself.
    device.SetState(RenderState::Lighting, false);
    device.SetState(RenderState::FogEnable, false);
    DrawCharacters(view, device, textures);

    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"hero", "monster 1", "monster 2", "flyer"}));
    for (const RecordedDraw& draw : device.draws) {
        EXPECT_EQ(draw.state.Get(RenderState::Lighting), 1u);
        EXPECT_EQ(draw.state.Get(RenderState::FogEnable), 1u);
    }
    EXPECT_EQ(device.state.Get(RenderState::Lighting), 0u);
}

TEST_F(SceneTest, TheHeroBlinksOutWhileItsGuardCountdownStandsAtAnEighthOrMore)
{
    struct Case {
        float guard;
        bool shown;
    };
    PlaySceneView view;
    view.hero = &AddModel("hero", {100, 70, 200});
    // 0.1249 is drawn and 0.125 is not, so the hero is hidden from an eighth up.
    for (Case c : {Case{0.0f, true}, Case{0.1249f, true}, Case{0.125f, false}, Case{0.2f, false}}) {
        view.hero->countdowns[PlayerCharacter::ReturnGuard].value = c.guard;
        // The recorded draws are cleared so each case sees only its own.
        device.Reset();
        DrawCharacters(view, device, textures);
        EXPECT_EQ(!DrawsOf("hero").empty(), c.shown) << "guard at " << c.guard;
        EXPECT_EQ(HeroBlinkedOut(*view.hero), !c.shown) << "guard at " << c.guard;
    }
}
