// Proves the shipped levels playable: every map read by the game's own
// readers passes the level rules, and together they use every block kind and
// every enemy.
//
//   kollo2-levelcheck DATA_FOLDER [LEVEL...]     (all forty by default)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "level_loader.h"


int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kollo2-levelcheck DATA_FOLDER [LEVEL...]\n");
        return 2;
    }
    const std::string data = argv[1];
    std::vector<int> numbers;
    for (int i = 2; i < argc; ++i)
        numbers.push_back(std::atoi(argv[i]));
    if (numbers.empty())
        for (int n = 1; n <= 40; ++n)
            numbers.push_back(n);

    bool allPassed = true;
    std::vector<LevelFacts> levels;
    for (int n : numbers) {
        const LoadedLevel level = LoadLevel(data, n);
        const LevelReport report = CheckLoadedLevel(level);
        std::printf("level %2d: %s  fuel %2d  monsters %2d  flyers %d  route %5.1f s\n", n, report.Passed() ? "ok    " : "FAILED",
                    report.fuelContainers, report.monsters, report.flyers, report.routeSeconds);
        for (const std::string& problem : report.problems)
            std::printf("    %s\n", problem.c_str());
        allPassed = allPassed && report.Passed();
        levels.push_back(level.facts);
    }
    if (argc == 2) {
        for (const std::string& problem : CoverageProblems(levels)) {
            std::printf("coverage: %s\n", problem.c_str());
            allPassed = false;
        }
    }
    std::printf("%s\n", allPassed ? "all levels pass" : "some levels fail");
    return allPassed ? 0 : 1;
}
