#pragma once
// The content pipeline: each piece of game data is made by one generator,
// registered from its own source file:
//
//   static GeneratorRegistration sounds{{"sounds", 50, BuildSounds}};
//
// Generators run in ascending order, then by name. They must be deterministic:
// the same sources give the same bytes.
#include <filesystem>

struct BuildContext {
    std::filesystem::path contentDir; // hand-written text data (content/)
    std::filesystem::path outDir;     // the game data folder being written
};

struct Generator {
    const char* name;
    int order;
    void (*build)(const BuildContext& context);
};

struct GeneratorRegistration {
    explicit GeneratorRegistration(const Generator& generator);
};
