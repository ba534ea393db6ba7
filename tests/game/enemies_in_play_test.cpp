// Monsters and flyers in the running game: killed by the blasts of real
// bombs, queued and born again at their spawn cells after the glow, shown
// near the hero, kept through a device reset, slowed by the blocks they cross.
#include <gtest/gtest.h>

#include "support/play_game.h"

using namespace kollo2;

namespace {
// Fixture level 22: the hero at (3, 3), a walker striking for 15 at (15, 5),
// two flyers, a wall at (10, 11), the fuel far off.
constexpr int kEnemyLevel = 22;
const GridCell kHeroCorner{3, 3};
const GridCell kWalkerSpawn{15, 5};

// Novice: the level keeps only the enemies its map places.
GameOptions NoviceOptions()
{
    GameOptions options = PlayGame::QuietOptions();
    options.hardLevel = 0;
    return options;
}

class EnemiesInPlay : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Created());
        run.StartLevel(kEnemyLevel);
    }

    // The hero lays a bomb on the cell and goes back to its corner, well out
    // of the blast; the fuse is all but out, so the next frame bursts it.
    void BombAboutToBurst(GridCell cell)
    {
        run.hero().PutOnCell(cell.row, cell.column);
        run.play().PlaceBomb(run.hero());
        run.hero().PutOnCell(kHeroCorner.row, kHeroCorner.column);
        run.play().Bombs.back().countdowns[Bomb::Fuse].Start(0.001f, 0.0f);
    }

    PlayGame run{NoviceOptions()};
};

TEST_F(EnemiesInPlay, AKilledMonsterIsQueuedAndBornAgainAtItsSpawnCellSevenSecondsAfterTheGlow)
{
    PlayState& play = run.play();
    ASSERT_EQ(play.Monsters.size(), 1u);
    ASSERT_EQ(play.MonsterQuota, 1);
    const int catalogueIndex = play.Monsters[0]->catalogueIndex;
    EXPECT_EQ(catalogueIndex, 3);

    const Monster& walker = *play.Monsters[0];
    BombAboutToBurst({walker.row, walker.col});
    run.Frame();
    EXPECT_EQ(play.Score, 100.0f);
    EXPECT_TRUE(walker.Killed());
    EXPECT_TRUE(play.PendingMonsters.empty()) << "queued while still lying";

    // It falls, lies seven seconds and leaves its list for the queue.
    ASSERT_TRUE(run.RunUntil([&] { return play.Monsters.empty(); }, 12.0f));
    EXPECT_EQ(play.PendingMonsters, std::vector<int>{catalogueIndex});

    // One in ten frames a glow starts on the spawn cell while the level is short of its quota.
    ASSERT_TRUE(run.RunUntil([&] { return !play.MonsterBirths.empty(); }, 5.0f));
    ASSERT_EQ(play.MonsterBirths.size(), 1u);
    const Vector3 spawnPoint = CellCentre(kWalkerSpawn.row, kWalkerSpawn.column, 20.0f);
    ExpectNear(play.MonsterBirths[0].spawnPosition, spawnPoint);

    // The glow burns seven seconds before the monster stands there.
    run.Run(6.9f);
    EXPECT_TRUE(play.Monsters.empty());
    ASSERT_TRUE(run.RunUntil([&] { return !play.Monsters.empty(); }, 0.3f));
    const Monster& reborn = *play.Monsters[0];
    EXPECT_EQ(reborn.catalogueIndex, catalogueIndex);
    EXPECT_EQ((GridCell{reborn.row, reborn.col}), kWalkerSpawn);
    EXPECT_FALSE(reborn.Killed());
    EXPECT_EQ(reborn.kickPower, 15);
    EXPECT_TRUE(play.PendingMonsters.empty());
    EXPECT_EQ(play.MonsterBirths[0].spawnStage, SpawnStage::Done);

    // At its quota again: no second glow.
    run.Run(3.0f);
    EXPECT_EQ(play.Monsters.size(), 1u);
    for (const EffectGroup& glow : play.MonsterBirths)
        EXPECT_EQ(glow.spawnStage, SpawnStage::Done);
}

TEST_F(EnemiesInPlay, ABlastKillsFlyersWithinOneHundredAndFiftyEvenBehindAWallAndSparesThoseFurther)
{
    PlayState& play = run.play();
    ASSERT_EQ(play.Flyers.size(), 2u);
    const GridCell bombCell{10, 10};
    ASSERT_EQ(play.LevelGrid[10][11], 1);
    const Vector3 bombPoint = CellCentre(bombCell.row, bombCell.column);
    // One beyond the wall that stops the blast's arm; one on the open arm, but too far.
    Flyer& behindWall = *play.Flyers[0];
    Flyer& onTheArm = *play.Flyers[1];
    behindWall.motion.position = bombPoint + Vector3{0.0f, 130.0f, 140.0f};
    onTheArm.motion.position = bombPoint + Vector3{-160.0f, 130.0f, 0.0f};

    BombAboutToBurst(bombCell);
    run.Frame();

    EXPECT_EQ(play.Score, 100.0f);
    ASSERT_EQ(play.Flyers.size(), 1u) << "the dead one leaves in the frame of the blast";
    EXPECT_EQ(play.Flyers[0].get(), &onTheArm);
    EXPECT_FALSE(onTheArm.dead);
    EXPECT_EQ(play.PendingFlyers, std::vector<int>{0});
    EXPECT_EQ(play.LevelGrid[10][11], 1);
}
TEST_F(EnemiesInPlay, OnlyEnemiesNearTheHeroAreShownFlyersByTheCellTheyWerePlacedOn)
{
    PlayState& play = run.play();
    ASSERT_EQ(play.Monsters.size(), 1u);
    ASSERT_EQ(play.Flyers.size(), 2u);
    run.Frame();
    EXPECT_FALSE(play.Monsters[0]->body.visible); // the hero in its corner sees none
    EXPECT_FALSE(play.Flyers[0]->visible);

    // From (15, 14) the window spans columns 5 to 23: the walker at column 5
    // and the flyer placed at (20, 20) are in it, the one at (20, 25) is not.
    run.hero().PutOnCell(15, 14);
    play.Flyers[0]->motion.position = CellCentre(3, 3, 130.0f); // flown far off, placed in view
    play.Flyers[1]->motion.position = CellCentre(15, 14, 130.0f); // right overhead, placed out of view
    run.Frame();
    EXPECT_TRUE(play.Monsters[0]->body.visible);
    EXPECT_TRUE(play.Flyers[0]->visible);
    EXPECT_FALSE(play.Flyers[1]->visible);
}
TEST_F(EnemiesInPlay, ADeviceResetKeepsTheEnemiesWithTheirModelsAndDropsBirthsAndFireBallsInFlight)
{
    PlayState& play = run.play();
    run.Run(0.5f);
    ASSERT_EQ(play.Monsters.size(), 1u);
    ASSERT_EQ(play.Flyers.size(), 2u);
    const Vector3 walkerAt = play.Monsters[0]->body.motion.position;
    const Vector3 flyerAt = play.Flyers[1]->motion.position;
    auto modelTextures = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < run.game.textures.model.Count(); ++i)
            names.push_back(run.game.textures.model.Name(i));
        return names;
    };
    const std::vector<std::string> texturesBefore = modelTextures();
    play.MonsterBirths.emplace_back();
    play.FlyerBirths.emplace_back();
    play.FlyerProjectiles.push_back(play.ShadowSprites[0]);
    play.GunProjectiles.push_back(play.ShadowSprites[0]);
    play.SmokeList.push_back(play.ShadowSprites[0]);

    run.game.HandleMessage({ShellMessageType::FocusLost});
    run.platform.Recording()->status = DeviceStatus::NotReset; // back in front
    run.platform.autoAdvance = 16;
    run.game.Frame();

    ASSERT_EQ(run.game.GameMode, ModeMenu);
    ASSERT_EQ(play.Monsters.size(), 1u);
    ASSERT_EQ(play.Flyers.size(), 2u);
    ExpectNear(play.Monsters[0]->body.motion.position, walkerAt);
    ExpectNear(play.Flyers[1]->motion.position, flyerAt);
    // Their skins are in the model textures again, as before the reset.
    EXPECT_EQ(modelTextures(), texturesBefore);
    for (const auto* list : {&play.MonsterBirths, &play.FlyerBirths})
        EXPECT_TRUE(list->empty());
    for (const auto* list : {&play.FlyerProjectiles, &play.GunProjectiles, &play.SmokeList})
        EXPECT_TRUE(list->empty());

    // Back in play the walker goes on hunting from where it stood.
    run.game.GameMode = ModePlay;
    run.Run(0.5f);
    ASSERT_EQ(play.Monsters.size(), 1u);
    EXPECT_GT(HorizontalDistanceSquared(play.Monsters[0]->body.motion.position, walkerAt), 10.0f * 10.0f);
}
// Fixture levels 23 and 24: one corridor along row 5, the hero at its dead
// end (5, 1), a walker coming from (5, 15); level 24 has an oil slick at (5, 10).
TEST(EnemiesOnBlocks, AnOilSlickOnTheWalkersWaySlowsItDown)
{
    auto secondsToPassTheSlick = [](int level) {
        PlayGame run{NoviceOptions()};
        run.StartLevel(level);
        Monster& walker = *run.play().Monsters.at(0);
        walker.speed = 240.0f; // the same pace on both levels
        float seconds = 0.0f;
        while (walker.col > 8 && seconds < 10.0f) {
            run.Frame();
            seconds += PlayGame::FrameStep;
        }
        return seconds;
    };
    const float open = secondsToPassTheSlick(23);
    const float slick = secondsToPassTheSlick(24);
    ASSERT_LT(open, 10.0f);
    // Across the slick's 70 units at half pace: about 70 / 240 seconds more.
    EXPECT_NEAR(slick - open, 70.0f / 240.0f, 0.1f) << open << " " << slick;
}
} // namespace
