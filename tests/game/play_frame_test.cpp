// The application's own play frame: the level it holds drawn through the
// recording device, before and after the device is lost and restored.
#include <gtest/gtest.h>

#include <algorithm>

#include "recorded_text.h"
#include "actors/monsters/corridor_monster.h"
#include "render/texture_cache.h"
#include "scene_fixture.h"
#include "support/play_game.h"

using namespace kollo2;

namespace {
const RecordingDevice& Recording(PlayGame& run) { return *run.platform.Recording(); }

bool DrewAt(const RecordingDevice& device, const Vector3& at)
{
    return std::any_of(device.draws.begin(), device.draws.end(),
                       [&](const RecordedDraw& draw) { return (DrawnAt(draw) - at).Length() < 0.5f; });
}

bool ShowsText(const RecordingDevice& device, const BitmapFont& font, const std::string& text)
{
    auto lines = RecordedLines(device, font);
    return std::any_of(lines.begin(), lines.end(), [&](const RecordedLine& line) { return line.text == text; });
}

// What every play frame must show of the level: the level's sky first, the
// floor, the hero with its shadow, every bomb, and the clock in the overlay.
void ExpectTheLevelDrawn(PlayGame& run)
{
    const RecordingDevice& device = Recording(run);
    PlayState& play = run.play();
    ASSERT_FALSE(device.draws.empty());
    // The sky around the floor: the part under it is covered and left out.
    const RecordedDraw& sky = device.draws.front();
    EXPECT_EQ(sky.type, PrimitiveType::TriangleList);
    ASSERT_GT(sky.VertexCount(), 0u);
    for (size_t i = 0; i < sky.VertexCount(); ++i)
        EXPECT_FLOAT_EQ(sky.Vertex<WorldVertex>(i).y, -300.0f);
    const Texture* cloud = TextureFor(run.game.textures.sprite, play.catalogue.CloudTextureName);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(sky.state.texture, cloud);

    EXPECT_TRUE(DrewAt(device, play.FloorList.front().motion.position)) << "the floor";
    EXPECT_TRUE(DrewAt(device, play.Hero->motion.position)) << "the hero";
    EXPECT_TRUE(DrewAt(device, play.Hero->motion.position - Vector3{0.0f, 70.0f, 0.0f})) << "the hero's shadow";
    for (const Bomb& bomb : play.Bombs)
        EXPECT_TRUE(DrewAt(device, bomb.motion.position)) << "a bomb";
    const int seconds = static_cast<int>(play.TimeLeft);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d : %02d", seconds / 60, seconds % 60);
    EXPECT_TRUE(ShowsText(device, run.game.font, clock)) << clock;
}

TEST(PlayFrame, ThePlayFrameDrawsTheLevelItHolds)
{
    PlayGame run;
    ASSERT_TRUE(run.Created());
    run.StartLevel(2);
    run.Run(0.5f);
    run.Frame();
    ExpectTheLevelDrawn(run);
}

TEST(PlayFrame, TheCloudsDriftWithPlayTime)
{
    PlayGame run;
    run.StartLevel(2);
    run.Run(1.0f);
    EXPECT_NEAR(run.play().Clouds.offsetU, 0.01f, 1e-4f);
    EXPECT_NEAR(run.play().Clouds.offsetV, 0.02f, 1e-4f);
}

TEST(PlayFrame, AfterADeviceResetContinuingDrawsTheLevelAgainWithItsBomb)
{
    PlayGame run;
    run.StartLevel(2);
    run.Hold(Vk::Space);
    run.Frame();
    run.Release(Vk::Space);
    run.Run(0.5f);
    ASSERT_EQ(run.play().Bombs.size(), 1u);
    run.play().Clouds.offsetU = 0.5f;

    run.game.HandleMessage({ShellMessageType::FocusLost});
    run.platform.Recording()->status = DeviceStatus::NotReset; // back in front
    run.platform.autoAdvance = 16;
    run.game.Frame();
    ASSERT_EQ(run.game.GameMode, ModeMenu);
    EXPECT_EQ(run.play().Clouds.offsetU, 0.0f); // the restore starts the drift again

    run.game.ContinueGame();
    run.Frame();
    ASSERT_EQ(run.play().Bombs.size(), 1u);
    ExpectTheLevelDrawn(run);
}

bool IsWalker(const Monster& monster) { return dynamic_cast<const CorridorMonster*>(&monster) == nullptr; }

// Fixture level 22 has a walker and two flyers that come for the hero in the
// open middle of the level: once in sight each is drawn with its blob shadow
// on the floor below it, and a killed monster no longer casts one.
TEST(PlayFrame, MonstersAndFlyersDrawWithTheirShadowsAndAKilledMonsterLosesIts)
{
    PlayGame run;
    run.StartLevel(22);
    PlayState& play = run.play();
    auto inSight = [&] {
        bool walker = std::any_of(play.Monsters.begin(), play.Monsters.end(),
                                  [](const auto& m) { return IsWalker(*m) && m->body.visible && m->state != MonsterState::Dead; });
        bool flyer = std::any_of(play.Flyers.begin(), play.Flyers.end(), [](const auto& f) { return f->visible; });
        return walker && flyer;
    };
    run.hero().PutOnCell(14, 14); // in the open middle, where they all meet
    run.Frame(); // the first update decides who is in sight
    ASSERT_TRUE(run.RunUntil(inSight, 20.0f)) << "the enemies never came in sight";
    run.Frame();
    auto onFloor = [](const Vector3& p) { return Vector3{p.x, -50.0f, p.z}; };
    Monster* victim = nullptr;
    for (const auto& monster : play.Monsters) {
        if (!monster->body.visible)
            continue; // out of the hero's window
        EXPECT_TRUE(DrewAt(Recording(run), monster->body.motion.position));
        EXPECT_TRUE(DrewAt(Recording(run), onFloor(monster->body.motion.position)));
        if (IsWalker(*monster) && monster->state != MonsterState::Dead)
            victim = monster.get();
    }
    // A flyer casts its shadow even out of sight.
    for (const auto& flyer : play.Flyers) {
        EXPECT_EQ(DrewAt(Recording(run), flyer->motion.position), flyer->visible);
        EXPECT_TRUE(DrewAt(Recording(run), onFloor(flyer->motion.position)));
    }

    ASSERT_NE(victim, nullptr) << "no walker in sight on the fixture level";
    victim->Kill();
    run.Frame();
    EXPECT_TRUE(DrewAt(Recording(run), victim->body.motion.position)); // its body still lies there
    EXPECT_FALSE(DrewAt(Recording(run), onFloor(victim->body.motion.position)));
}
} // namespace
