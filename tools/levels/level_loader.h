#pragma once
// Reads a level the way level start does, through the game's own readers
// (ReadGrid and LoadCatalogue), into the facts the level rules check.
#include <string>
#include <vector>

#include "level_rules.h"

struct LoadedLevel {
    LevelFacts facts;
    int codesRead = 0; // ReadGrid's count: 900 for a complete map
    std::vector<std::string> missingFiles; // data files the catalogue names that are not there
};

LoadedLevel LoadLevel(const std::string& mapPath, const std::string& blockFilePath, const std::string& dataFolder);
// Level n of a data folder: "cfg/mapN.txt" and "cfg/mapN_block.txt".
LoadedLevel LoadLevel(const std::string& dataFolder, int levelNumber);
// The rules, plus a complete map and every named file present.
LevelReport CheckLoadedLevel(const LoadedLevel& level);
