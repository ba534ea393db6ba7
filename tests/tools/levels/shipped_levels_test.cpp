// The forty levels of the data folder, read by the game's own readers, pass
// the level rules and together use every block kind and every enemy; a level
// made unwinnable fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_loader.h"


namespace {
// The parameter is the level number.
class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsPlayable)
{
    const LoadedLevel level = LoadLevel(DATA_DIR, GetParam());
    const LevelReport report = CheckLoadedLevel(level);
    // Each problem is reported as its own failure, so one run shows every problem of a level.
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << "level " << GetParam() << ": " << problem;
    EXPECT_GT(report.fuelContainers, 0);
    EXPECT_GT(report.monsters, 0);
    EXPECT_GT(report.routeSeconds, 0);
}

// The range excludes its end, giving levels 1 to 40.
INSTANTIATE_TEST_SUITE_P(AllForty, ShippedLevel, testing::Range(1, 41));

TEST(ShippedLevels, UseEveryBlockKindAndEveryEnemy)
{
    std::vector<LevelFacts> levels;
    for (int n = 1; n <= 40; ++n)
        levels.push_back(LoadLevel(DATA_DIR, n).facts);
    // CoverageProblems looks at all forty levels together, not one at a time.
    for (const std::string& problem : CoverageProblems(levels))
        ADD_FAILURE() << problem;
}

TEST(ShippedLevels, DifficultyRises)
{
    // The last world asks for more than the first: more enemies and containers.
    auto totals = [](int first, int last) {
        int enemies = 0, fuel = 0;
        for (int n = first; n <= last; ++n) {
            const LevelReport report = CheckLoadedLevel(LoadLevel(DATA_DIR, n));
            enemies += report.monsters + report.flyers;
            fuel += report.fuelContainers;
        }
        return std::pair{enemies, fuel};
    };
    const auto [firstEnemies, firstFuel] = totals(1, 8);
    const auto [lastEnemies, lastFuel] = totals(33, 40);
    // The last eight levels must hold strictly more than three times the enemies of the first
    // eight.
    EXPECT_GT(lastEnemies, 3 * firstEnemies);
    EXPECT_GT(lastFuel, firstFuel);
}

TEST(ShippedLevels, ASealedContainerMakesTheLevelFail)
{
    const std::string fixture = std::string(FIXTURES_DIR) + "/levels/sealed/cfg/";
    // This overload takes the map file, the block file and the data folder separately, so a
    // fixture map can be checked against the game's data.
    const LoadedLevel level = LoadLevel(fixture + "map1.txt", fixture + "map1_block.txt", DATA_DIR);
    const LevelReport report = CheckLoadedLevel(level);
    ASSERT_FALSE(report.Passed());
    EXPECT_NE(report.problems.front().find("cannot be reached"), std::string::npos) << report.problems.front();
}

TEST(ShippedLevels, AMeshMissingFromTheDataFolderFails)
{
    const LoadedLevel level = LoadLevel(std::string(DATA_DIR) + "/cfg/map1.txt",
                                        std::string(FIXTURES_DIR) + "/levels/renamed/map1_block.txt", DATA_DIR);
    const LevelReport report = CheckLoadedLevel(level);
    // The shipped map with a fixture block file must give exactly one problem, naming the mesh
    // path the data folder lacks.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems.front().find("xfiles/wall9.x"), std::string::npos) << report.problems.front();
}

TEST(ShippedLevels, AShortMapFails)
{
    const LoadedLevel level = LoadLevel(std::string(FIXTURES_DIR) + "/levels/missing.txt",
                                        std::string(DATA_DIR) + "/cfg/map1_block.txt", DATA_DIR);
    // A map file that cannot be read yields zero codes, and the check must still fail rather than
    // pass an empty level.
    EXPECT_EQ(level.codesRead, 0);
    EXPECT_FALSE(CheckLoadedLevel(level).Passed());
}
} // namespace
