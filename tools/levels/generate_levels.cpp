// Writes the forty levels, their block files and the shared catalogue files
// into the content folder. Run it once after changing the designs; what it
// writes is committed and may then be tuned by hand.
//
//   kollo2-levelgen CONTENT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <iostream>
#include <string>

#include "catalogue_design.h"
#include "map_builder.h"


namespace {
void WriteText(const std::filesystem::path& path, const std::string& text)
{
    // trunc replaces any earlier file, and the stream is checked after writing. A failed open or
    // write throws with the path.
    std::ofstream out(path, std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string MapText(const CodeGrid& grid)
{
    std::ostringstream out;
    // Each code is right-aligned in three columns and separated by a space, so the row {1, 0, 501}
    // becomes "  1   0 501".
    for (const auto& row : grid) {
        for (std::size_t col = 0; col < row.size(); ++col)
            out << (col ? " " : "") << std::setw(3) << row[col];
        out << '\n';
    }
    return out.str();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: kollo2-levelgen CONTENT_DIR\n";
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const std::filesystem::path cfg = content / "cfg";
    // Creates the content folder and its cfg folder when missing, before any file is written.
    std::filesystem::create_directories(cfg);
    WriteText(cfg / "ablocks.txt", AdvancedBlocksText());
    WriteText(cfg / "monsters.txt", MonstersText());
    WriteText(content / "lights1.txt", LightsText());
    for (int level = 1; level <= kWorldCount * kLevelsPerWorld; ++level) {
        // Integer division maps levels 1 to 10 to world 0, and level 11 to world 1.
        const World& world = Worlds()[std::size_t((level - 1) / kLevelsPerWorld)];
        LevelFacts facts = FactsFor(world);
        // From kOpenStartFromLevel on, the check also requires walkers to reach the hero's start.
        facts.walkerMustReachStart = level >= kOpenStartFromLevel;
        facts.startMargin = kStartMargin;
        LevelReport report;
        int attempt = 0;
        // Up to 500 seeds are tried, each level * 1000 + attempt (level 3 on attempt 7 uses 3007).
        // Reruns therefore give the same maps, and no two levels share a seed.
        for (; attempt < 500; ++attempt) {
            facts.codes = BuildMap(DesignFor(level), std::uint32_t(level * 1000 + attempt));
            report = CheckLevel(facts);
            if (report.Passed())
                break;
        }
        // After the loop, the report belongs to the last map built; its first problem is printed
        // and the program stops.
        if (!report.Passed()) {
            std::cerr << "level " << level << ": no playable map found: " << report.problems.front() << '\n';
            return 1;
        }
        // The map and block file are written only once a map passes, with codes in the same row
        // and column order as the grid.
        WriteText(cfg / ("map" + std::to_string(level) + ".txt"), MapText(facts.codes));
        WriteText(cfg / ("map" + std::to_string(level) + "_block.txt"), BlockFileText(world, level));
        // The attempt shown is the index of the passing try, 0 when the first seed passes.
        std::printf("level %2d  %-14s fuel %2d  monsters %2d  flyers %d  route %5.1f s  (attempt %d)\n", level,
                    world.name.c_str(), report.fuelContainers, report.monsters, report.flyers, report.routeSeconds, attempt);
    }
    return 0;
}
