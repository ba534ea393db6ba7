// The play update's care of the enemies: blast kills, removal of the dead,
// births after the spawn glow, and flyers kept apart.
#include <gtest/gtest.h>

#include <vector>

#include "actors/monsters/blast_kills.h"
#include "actors/monsters/enemy_births.h"
#include "actors/monsters/enemy_factory.h"
#include "actors/monsters/enemy_upkeep.h"
#include "monster_test_support.h"
#include "render/effect_group_kinds.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// Unlike WalkerAt and RollerAt, which take a cell, this places a flyer at an exact point.
std::unique_ptr<Flyer> FlyerAt(FakeMonsterWorld& world, const Vector3& at)
{
    return std::make_unique<Flyer>(world, "flyer1.mdl", at.x, at.y, at.z);
}

// Kind 0 makes a walker, 1 a rolling monster, and 2 makes nothing. The offset of 20 up sets the
// height at which the monster stands.
MonsterDescription Entry(const std::string& model, int kind, int kickPower, float maxSpeed)
{
    MonsterDescription entry;
    entry.model = model;
    entry.kind = kind;
    entry.kickPower = kickPower;
    entry.maxSpeed = maxSpeed;
    entry.skin = 0;
    entry.offset = {0.0f, 20.0f, 0.0f};
    return entry;
}

// The level's lists of one kind of enemy, as the play state keeps them.
template <class Enemy>
struct Level {
    std::vector<std::unique_ptr<Enemy>> living;
    std::vector<EffectGroup> births;
    // Catalogue indices of enemies waiting to be born again.
    std::vector<int> pending;
    std::vector<GridCell> spawnCells;
    // How many enemies the birth step aims for, living and glows on their way together.
    int quota = 0;
    BirthLists<Enemy> Lists() { return {living, births, pending, spawnCells, quota}; }

    // The spawn groups' own update, which the play update runs with its effect lists.
    void AdvanceGlows(float dt)
    {
        for (EffectGroup& group : births)
            UpdateSpawnGroup(group, dt);
    }
};
} // namespace

TEST(BlastKills, MonstersOnTheCrossDieForAHundredEachAndTheDeadAreLeftAlone)
{
    FakeMonsterWorld world;
    MonsterList monsters;
    monsters.push_back(WalkerAt(world, 5, 5));
    monsters.push_back(RollerAt(world, 5, 6));
    monsters.push_back(WalkerAt(world, 5, 7));
    monsters.push_back(WalkerAt(world, 7, 7)); // off the cross
    monsters.push_back(WalkerAt(world, 4, 5));
    // LocateCell sets each monster's row and column from its position, which the cell-based kill
    // needs.
    for (auto& monster : monsters)
        monster->LocateCell();
    monsters[2]->Kill();
    monsters[4]->SetState(MonsterState::Fallen);
    const std::vector<GridCell> cross = {{5, 5}, {5, 6}, {5, 7}, {4, 5}, {6, 5}};
    const int points = KillMonstersOnCells(monsters, cross, world);
    // Only the two monsters still moving on the cross score: 2 x 100. The killed one and the
    // fallen one on the cross are skipped, and the one at (7, 7) is off it.
    EXPECT_EQ(points, 200);
    EXPECT_EQ(monsters[0]->state, MonsterState::Dead);
    EXPECT_EQ(monsters[1]->state, MonsterState::Fallen); // a rolling one is done at once
    EXPECT_EQ(monsters[1]->body.countdowns[Monster::LyingDead].value, 0.0f);
    EXPECT_EQ(monsters[3]->state, MonsterState::Moving);
    // One falling sound for each of the two kills.
    EXPECT_EQ(world.sounds, (std::vector<std::string>{"falling1.wav", "falling1.wav"}));
}

TEST(BlastKills, FlyersWithin150OfTheBombDieWallsOrNot)
{
    FakeMonsterWorld world;
    const Vector3 bomb = CellCentre(10, 10, -20.0f);
    // Column 11 walled across every row lies between the bomb and both flyers, and still stops
    // neither death.
    for (int r = 0; r < GridSize; ++r)
        world.grid[r][11] = 1; // a wall between the bomb and both flyers
    FlyerList flyers;
    // Both flyers sit 150 above the bomb. The first, 140 away along the floor, is some 205 away in
    // space and still dies, so only the floor distance is held against 150.
    flyers.push_back(FlyerAt(world, bomb + Vector3{0.0f, 150.0f, 140.0f}));
    flyers.push_back(FlyerAt(world, bomb + Vector3{0.0f, 150.0f, 160.0f}));
    EXPECT_EQ(KillFlyersNear(flyers, bomb, world), 100);
    EXPECT_TRUE(flyers[0]->dead);
    EXPECT_EQ(flyers[0]->countdowns[Flyer::LyingDead].value, 0.0f);
    EXPECT_FALSE(flyers[1]->dead);
    ASSERT_EQ(world.effectList.size(), 1u);
    const SpriteEffect& hit = world.effectList[0];
    // The hit effect has 16 frames starting at me_0.jpg, is 150 wide and sits on the dead flyer.
    EXPECT_EQ(hit.frameNames.size(), 16u);
    EXPECT_EQ(hit.frameNames[0], "me_0.jpg");
    EXPECT_EQ(hit.halfWidth, 75.0f);
    ExpectNear(hit.motion.position, flyers[0]->motion.position);
    // A second blast in the same frame scores it again.
    EXPECT_EQ(KillFlyersNear(flyers, bomb, world), 100);
}

TEST(RemoveTheDead, RemovesTheDoneKeepingOrderAndQueuesTheirIndices)
{
    FakeMonsterWorld world;
    MonsterList monsters;
    for (int i = 0; i < 4; ++i) {
        // Catalogue indices 10 to 13, with the last monster a rolling one.
        monsters.push_back(i == 3 ? RollerAt(world, 5, 5 + i) : WalkerAt(world, 5, 5 + i));
        monsters.back()->catalogueIndex = 10 + i;
    }
    monsters[0]->SetState(MonsterState::Fallen); // lying done
    monsters[1]->SetState(MonsterState::Fallen);
    monsters[1]->body.countdowns[Monster::LyingDead].Start(7.0f, 0); // still lying
    // Of the four, the finished faller and the killed roller go, while the one still lying and the
    // moving one stay.
    monsters[3]->Kill();                             // rolled its last
    FlyerList flyers;
    for (int i = 0; i < 3; ++i) {
        flyers.push_back(FlyerAt(world, CellCentre(8, 8 + i, 130.0f)));
        flyers.back()->catalogueIndex = i;
    }
    flyers[1]->Kill();
    std::vector<int> pendingMonsters{7}, pendingFlyers;
    RemoveTheDead(monsters, flyers, pendingMonsters, pendingFlyers);
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->catalogueIndex, 11);
    EXPECT_EQ(monsters[1]->catalogueIndex, 12);
    // Freed indices are appended in list order after the 7 already queued.
    EXPECT_EQ(pendingMonsters, (std::vector<int>{7, 10, 13}));
    ASSERT_EQ(flyers.size(), 2u);
    EXPECT_EQ(flyers[0]->catalogueIndex, 0);
    EXPECT_EQ(flyers[1]->catalogueIndex, 2);
    // A killed flyer is removed at once and its index queued.
    EXPECT_EQ(pendingFlyers, (std::vector<int>{1}));
}

TEST(EnemyFactory, MakesTheCatalogueKindWithItsValuesAndARandomSide)
{
    FakeMonsterWorld world;
    // Walker: its speed draw, the side, the reset speed.
    world.randomAnswers = {4, 2, 15};
    // The point (350, 420) lies in cell (350/70, 420/70) = (5, 6), and the offset raises it to 20.
    auto walker = CreateMonster(world, Entry("monster2.mdl", 0, 25, 200.0f), 1, 350.0f, 420.0f);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(dynamic_cast<CorridorMonster*>(walker.get()), nullptr);
    EXPECT_EQ(walker->body.modelName, "monster2.mdl");
    ExpectNear(walker->body.motion.position, {350, 20, 420});
    EXPECT_EQ((GridCell{walker->row, walker->col}), (GridCell{5, 6}));
    EXPECT_EQ(walker->kickPower, 25);
    EXPECT_EQ(walker->maxSpeed, 200.0f);
    EXPECT_EQ(walker->approachSide, 3);
    EXPECT_EQ(walker->speed, 245.0f);
    EXPECT_EQ(walker->catalogueIndex, 1);

    auto roller = CreateMonster(world, Entry("roller1.mdl", 1, 30, 190.0f), 4, 350.0f, 420.0f);
    ASSERT_NE(dynamic_cast<CorridorMonster*>(roller.get()), nullptr);
    // A rolling monster's speed is its maxSpeed straight away.
    EXPECT_EQ(roller->speed, 190.0f);

    // Kind 2 is not a kind the factory makes, so it returns null.
    EXPECT_EQ(CreateMonster(world, Entry("monster1.mdl", 2, 30, 190.0f), 0, 350.0f, 420.0f), nullptr);

    FlyerDescription flyerEntry;
    flyerEntry.model = "flyer2.mdl";
    auto flyer = CreateFlyer(world, flyerEntry, 1, CellCentre(7, 9, 130.0f));
    EXPECT_EQ(flyer->modelName, "flyer2.mdl");
    // A flyer's row and column are kept as floats.
    EXPECT_EQ(flyer->row, 7.0f);
    EXPECT_EQ(flyer->col, 9.0f);
    EXPECT_EQ(flyer->catalogueIndex, 1);
}

TEST(EnemyBirths, BelowQuotaAGlowStartsOnARandomSpawnCellOneFrameInTen)
{
    struct Case {
        const char* what;
        int living, coming, quota, spawnCells;
        int chance;
        bool glows, draws;
    };
    // The chance answer 1 starts a glow and 4 does not, though both draw. At the quota, with a
    // glow already counting towards it, or with no spawn cells, nothing is drawn at all.
    const std::vector<Case> cases = {
        {"one in ten", 1, 0, 2, 3, 1, true, true},
        {"the other nine", 1, 0, 2, 3, 4, false, true},
        {"at quota", 2, 0, 2, 3, 1, false, false},
        {"a glow already on its way counts", 1, 1, 2, 3, 1, false, false},
        {"no spawn cells", 0, 0, 2, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        Level<Monster> level;
        for (int i = 0; i < c.living; ++i)
            level.living.push_back(WalkerAt(world, 2, 2 + i));
        for (int i = 0; i < c.coming; ++i)
            level.births.push_back(CreateSpawnGroup(world.Effects(), {}));
        for (int i = 0; i < c.spawnCells; ++i)
            level.spawnCells.push_back({3 + i, 4});
        level.quota = c.quota;
        // Clear what setup produced, so the effect list and the draws hold only what MonsterBirths
        // does.
        world.effectList.clear();
        world.randomRanges.clear();
        world.randomAnswers = {c.chance, 2};
        MonsterBirths(level.Lists(), {}, world);
        EXPECT_EQ(level.births.size(), static_cast<size_t>(c.coming + (c.glows ? 1 : 0))) << c.what;
        EXPECT_EQ(!world.randomRanges.empty(), c.draws) << c.what;
        if (!c.glows)
            continue;
        // First the one-in-ten draw over 0..9, then a pick among the three spawn cells over 0..2;
        // answer 2 chooses cell (5, 4).
        EXPECT_EQ(world.randomRanges, (std::vector<std::pair<int, int>>{{0, 9}, {0, 2}})) << c.what;
        const EffectGroup& glow = level.births.back();
        EXPECT_EQ(glow.spawnPosition, CellCentre(5, 4, 20.0f)) << c.what;
        EXPECT_EQ(glow.spawnStage, SpawnStage::Waiting);
        ASSERT_EQ(world.effectList.size(), 1u);
        EXPECT_EQ(world.effectList[0].frameNames[0], "born_effect0.jpg");
    }
}

TEST(EnemyBirths, AKilledMonsterIsQueuedAndBornAgainOnASpawnCellAfterTheGlow)
{
    FakeMonsterWorld world;
    world.PlaceHero(25, 25);
    const std::vector<MonsterDescription> catalogue = {Entry("monster1.mdl", 0, 15, 200.0f),
                                                       Entry("monster3.mdl", 0, 35, 200.0f)};
    Level<Monster> level;
    level.spawnCells = {{3, 4}, {8, 9}};
    level.quota = 1;
    // Made from catalogue entry 1, then killed and laid down, so RemoveTheDead queues index 1.
    level.living.push_back(CreateMonster(world, catalogue[1], 1, 210.0f, 280.0f));
    level.living[0]->Kill();
    level.living[0]->SetState(MonsterState::Fallen); // lain its seven seconds
    FlyerList flyers;
    std::vector<int> pendingFlyers;
    RemoveTheDead(level.living, flyers, level.pending, pendingFlyers);
    ASSERT_TRUE(level.living.empty());
    EXPECT_EQ(level.pending, std::vector<int>{1});

    world.randomAnswers = {1, 1}; // the chance, then the second spawn cell
    MonsterBirths(level.Lists(), catalogue, world);
    ASSERT_EQ(level.births.size(), 1u);
    // Seven seconds of glow: nothing is born, and no second glow starts.
    float t = 0.0f;
    // Each frame advances the glow by 0.05 s and offers the winning chance again. With the quota
    // of 1 taken by the glow on its way, no second glow starts. The loop ends when the glow leaves
    // Waiting, with a cap of 10 s.
    while (level.births[0].spawnStage == SpawnStage::Waiting && t < 10.0f) {
        level.AdvanceGlows(0.05f);
        world.randomAnswers = {1};
        MonsterBirths(level.Lists(), catalogue, world);
        t += 0.05f;
        ASSERT_EQ(level.births.size(), 1u) << t;
        if (level.births[0].spawnStage == SpawnStage::Waiting) {
            ASSERT_TRUE(level.living.empty()) << t;
        }
    }
    // The glow lasts seven seconds, give or take one 0.05 s frame.
    EXPECT_NEAR(t, 7.0f, 0.06f);
    ASSERT_EQ(level.living.size(), 1u);
    EXPECT_EQ(level.births.size(), 1u);
    EXPECT_EQ(level.births[0].spawnStage, SpawnStage::Done);
    EXPECT_TRUE(level.pending.empty());
    // The queued index 1 comes back as monster3 with its kick power of 35, at the centre of the
    // chosen cell (8, 9) at height 20, and the queue is emptied.
    const Monster& born = *level.living[0];
    EXPECT_EQ(born.catalogueIndex, 1);
    EXPECT_EQ(born.body.modelName, "monster3.mdl");
    EXPECT_EQ(born.kickPower, 35);
    ExpectNear(born.body.motion.position, CellCentre(8, 9, 20.0f));
    EXPECT_EQ((GridCell{born.row, born.col}), (GridCell{8, 9}));
    // The done group is counted no more and leaves with the effect lists.
    level.AdvanceGlows(0.05f);
    EXPECT_FALSE(level.births[0].alive);
}

TEST(EnemyBirths, AReadyGlowWithNobodyWaitingMakesNothing)
{
    FakeMonsterWorld world;
    Level<Flyer> level;
    level.spawnCells = {{3, 4}};
    level.quota = 0; // no new glows
    level.births.push_back(CreateSpawnGroup(world.Effects(), CellCentre(3, 4, 130.0f)));
    level.births[0].spawnStage = SpawnStage::Ready;
    FlyerDescription entry;
    entry.model = "flyer1.mdl";
    // A ready glow with nothing queued makes no flyer and stays Ready.
    FlyerBirths(level.Lists(), {entry}, world);
    EXPECT_TRUE(level.living.empty());
    EXPECT_EQ(level.births[0].spawnStage, SpawnStage::Ready);
    // An index the catalogue does not have is used up without a birth.
    level.pending = {3};
    // Index 3 is past the one-entry catalogue: it is taken off the queue and no flyer is born.
    FlyerBirths(level.Lists(), {entry}, world);
    EXPECT_TRUE(level.living.empty());
    EXPECT_TRUE(level.pending.empty());
    // A good one is born at the glow, 130 up.
    level.pending = {0};
    level.births.push_back(CreateSpawnGroup(world.Effects(), CellCentre(3, 4, 130.0f)));
    level.births[1].spawnStage = SpawnStage::Ready;
    FlyerBirths(level.Lists(), {entry}, world);
    ASSERT_EQ(level.living.size(), 1u);
    // The flyer appears at the glow's point, cell (3, 4) at 130 up: (210, 130, 280).
    ExpectNear(level.living[0]->motion.position, {210, 130, 280});
    EXPECT_EQ(level.living[0]->catalogueIndex, 0);
    EXPECT_EQ(level.births[1].spawnStage, SpawnStage::Done);
}

TEST(SpaceFlyers, TwoFlyersCloserThan50EndExactly50ApartAndTheLaterKeepsItsPlace)
{
    struct Case {
        Vector3 first, second;
        Vector3 firstAfter;
    };
    // First case: the two are 30 apart on x, so the first moves back to 730 - 50 = 680. Second
    // case: the floor distance is exactly 50, though more in space. Third case: a floor gap of
    // about 14 puts the first 50 / sqrt(2) back on both x and z while keeping its height of 150.
    // Last case: a gap of 51 is left alone.
    const std::vector<Case> cases = {
        {{700, 130, 700}, {730, 130, 700}, {680, 130, 700}},
        {{700, 150, 700}, {730, 130, 740}, {700, 150, 700}}, // exactly 50: put where it is
        {{700, 150, 700}, {710, 110, 710}, {710 - 50 / std::sqrt(2.0f), 150, 710 - 50 / std::sqrt(2.0f)}},
        {{700, 130, 700}, {700, 130, 751}, {700, 130, 700}}, // 51: left alone
    };
    for (const Case& c : cases) {
        FakeMonsterWorld world;
        FlyerList flyers;
        flyers.push_back(FlyerAt(world, c.first));
        flyers.push_back(FlyerAt(world, c.second));
        SpaceFlyers(flyers);
        ExpectNear(flyers[0]->motion.position, c.firstAfter);
        // The second flyer never moves; only the first is pushed away.
        EXPECT_EQ(flyers[1]->motion.position, c.second);
    }
}

TEST(UpdateEnemies, AdvancesEveryMonsterAndFlyerByTheEnemyStep)
{
    FakeMonsterWorld world;
    world.PlaceHero(25, 25);
    MonsterList monsters;
    monsters.push_back(WalkerAt(world, 5, 5));
    FlyerList flyers;
    flyers.push_back(FlyerAt(world, CellCentre(10, 10, 130.0f)));
    UpdateEnemies(monsters, flyers, 0.05f); // picks their sequences
    UpdateEnemies(monsters, flyers, 0.05f); // and plays them
    // After two updates the walker plays run1 and the flyer plays fly; each has moved and advanced
    // its frame.
    EXPECT_EQ(monsters[0]->body.sequenceName, "run1");
    EXPECT_GT(monsters[0]->body.frame, 0.0f);
    EXPECT_NE(monsters[0]->body.motion.position, CellCentre(5, 5, 20.0f));
    EXPECT_EQ(flyers[0]->sequenceName, "fly");
    EXPECT_GT(flyers[0]->frame, 0.0f);
    EXPECT_NE(flyers[0]->motion.position, CellCentre(10, 10, 130.0f));
}
