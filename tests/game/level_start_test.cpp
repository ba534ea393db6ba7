// Level start on the fixture level that holds every kind of map code.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/play_game.h"

using namespace kollo2;

namespace {
GameOptions WithHardLevel(int hardLevel)
{
    GameOptions options = PlayGame::QuietOptions();
    options.hardLevel = hardLevel;
    return options;
}
} // namespace

TEST(LevelStart, TheMapBecomesTheGridTheObjectsAndTheHerosStart)
{
    PlayGame run(WithHardLevel(0));
    testing::internal::CaptureStderr();
    run.StartLevel(1);
    const std::string errors = testing::internal::GetCapturedStderr();
    PlayState& play = run.play();

    // The start cell 99 at row 3, column 7.
    EXPECT_EQ(run.hero().motion.position, (Vector3{210.0f, 20.0f, 490.0f}));
    EXPECT_EQ(run.hero().row, 3);
    EXPECT_EQ(run.hero().col, 7);

    struct Cell {
        int row, col;
        int32_t grid; // LevelGrid after level start
    };
    const Cell cells[] = {
        {3, 7, 0},                                             // the start
        {4, 4, 0},    {4, 5, 0},   {4, 6, 0},   {4, 7, 0},     // 150, 250, 350, 400
        {6, 2, 2},    {6, 3, 0},                               // a crate keeps its code; spikes are walked on
        {6, 4, 501},  {6, 5, 0},                               // advanced blocks: a crate, an oil slick
        {6, 6, 0},                                             // 40: no such block
        {8, 8, 0},    {8, 11, 0},  {10, 10, 0},                // monster, flyer, fuel
        {0, 0, 1},    {29, 29, 1},                             // the border walls
    };
    for (const Cell& c : cells)
        EXPECT_EQ(play.LevelGrid[c.row][c.col], c.grid) << c.row << "," << c.col;
    EXPECT_EQ(play.MapCodes[6][4], 501); // the map as read

    // Blocks: the border, the crate, the spikes, the two advanced blocks.
    EXPECT_EQ(play.catalogue.LevelBlockCount, 4);
    EXPECT_EQ(play.Blocks.size(), 116u + 4u);
    auto blockOn = [&](int row, int col) {
        return std::find_if(play.Blocks.begin(), play.Blocks.end(),
                            [&](const auto& b) { return b->row == row && b->col == col; });
    };
    ASSERT_NE(blockOn(6, 4), play.Blocks.end());
    EXPECT_EQ((*blockOn(6, 4))->meshes.front().name, "crate2.x"); // 501: the first advanced block
    EXPECT_EQ(blockOn(6, 6), play.Blocks.end());
    EXPECT_NE(errors.find("block code 40"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("block code 40", errors.find("block code 40") + 1), std::string::npos); // said once

    // 301, 302, 399 and 350 are the same fuel container; 99..400 place nothing else.
    ASSERT_EQ(play.FuelContainers.size(), 4u);
    EXPECT_EQ(play.FuelContainers[0].name, "energy1.x");
    EXPECT_EQ(play.FuelContainers[0].basePosition, (Vector3{280.0f, -20.0f, 420.0f}));
    EXPECT_TRUE(play.FuelContainers[0].countdowns[FuelContainer::Bob].Running());

    // Two monsters of the classes the game has, one flyer; 103 is of no class.
    EXPECT_EQ(play.MonsterSpawnCells, (std::vector<GridCell>{{8, 8}, {8, 9}}));
    EXPECT_EQ(play.FlyerSpawnCells, (std::vector<GridCell>{{8, 11}}));
    EXPECT_EQ(play.MonsterQuota, 2);
    EXPECT_EQ(play.FlyerQuota, 1);
    EXPECT_TRUE(play.PendingMonsters.empty());

    EXPECT_EQ(play.FloorList.size(), 1u);
    EXPECT_EQ(play.FloorList[0].name, "floor2.x");
    ASSERT_EQ(play.HudIcons.size(), 5u);
    EXPECT_EQ(play.HudIcons[3].name, "bugs.x");
    EXPECT_FLOAT_EQ(play.HudIcons[3].baseScale.x, 0.0075f);
    EXPECT_EQ(play.ShadowSprites.size(), 2u);
    EXPECT_FLOAT_EQ(play.TimeLeft, 180.0f);
    EXPECT_EQ(play.RunningHero->sequenceName, "run1");
}

TEST(LevelStart, HarderSettingsAddMonstersToTheQuotaAndQueueThem)
{
    struct Case {
        int hardLevel;
        int quota;
        size_t pending;
    };
    for (Case c : {Case{1, 3, 1}, Case{2, 4, 2}}) {
        PlayGame run(WithHardLevel(c.hardLevel));
        run.StartLevel(1);
        const PlayState& play = run.play();
        EXPECT_EQ(play.MonsterQuota, c.quota) << c.hardLevel;
        ASSERT_EQ(play.PendingMonsters.size(), c.pending) << c.hardLevel;
        for (int index : play.PendingMonsters)
            EXPECT_TRUE(index == 0 || index == 1) << index; // one of the monsters placed
        EXPECT_EQ(play.FlyerQuota, 1);
    }
}

TEST(LevelStart, ALevelWithoutMonstersQueuesNoneEvenWhenHard)
{
    PlayGame run(WithHardLevel(2));
    run.StartLevel(2);
    EXPECT_EQ(run.play().MonsterQuota, 2);
    EXPECT_TRUE(run.play().PendingMonsters.empty());
}

TEST(LevelStart, TheCameraStandsBehindAndAboveTheHeroAndLooksAhead)
{
    PlayGame run;
    run.StartLevel(2);
    const Vector3 hero = run.hero().motion.position;
    run.Run(3.0f); // it eases after the hero at a rate of 5 per second
    const MotionFrame& camera = run.play().Camera;
    ExpectNear(camera.position, hero + Vector3{540.0f, 800.0f, 0.0f}, 0.5f);
    ExpectNear(run.play().CameraTarget, hero + Vector3{100.0f, 0.0f, 0.0f}, 0.5f);
    ExpectNear(camera.firstAxis, Normalize(Vector3{100.0f, 0.0f, 0.0f} - Vector3{540.0f, 800.0f, 0.0f}), 1e-3f);
    EXPECT_NEAR(Dot(camera.firstAxis, camera.secondAxis), 0.0f, 1e-4f);
}

TEST(LevelStart, ADeviceResetKeepsTheLevelAndTheBombsFusesAndDropsEffectsInFlight)
{
    PlayGame run;
    run.StartLevel(2);
    run.Hold(Vk::Space);
    run.Frame();
    run.Release(Vk::Space);
    run.Run(0.5f);
    PlayState& play = run.play();
    ASSERT_EQ(play.Bombs.size(), 1u);
    const float fuse = play.Bombs[0].countdowns[Bomb::Fuse].value;
    play.EffectList.push_back(play.Bombs[0].spark);
    play.DebrisGroups.emplace_back();
    const size_t blocks = play.Blocks.size();

    run.game.HandleMessage({ShellMessageType::FocusLost});
    run.platform.Recording()->status = DeviceStatus::NotReset; // back in front
    run.platform.autoAdvance = 16;
    run.game.Frame();

    EXPECT_EQ(run.game.GameMode, ModeMenu);
    EXPECT_EQ(play.LevelNumber, 2);
    EXPECT_EQ(play.Blocks.size(), blocks);
    ASSERT_EQ(play.Bombs.size(), 1u);
    EXPECT_FLOAT_EQ(play.Bombs[0].countdowns[Bomb::Fuse].value, fuse);
    EXPECT_NE(play.Bombs[0].mesh, nullptr);
    EXPECT_EQ(run.game.meshes.Find("bomba1_3ds.x"), play.Bombs[0].mesh); // attached again to the new cache
    EXPECT_TRUE(play.EffectList.empty());
    EXPECT_TRUE(play.DebrisGroups.empty());
    EXPECT_EQ(play.ShadowSprites.size(), 2u);
    EXPECT_NE(run.game.meshes.Find("heart1.x"), nullptr); // the HUD icons too
}
