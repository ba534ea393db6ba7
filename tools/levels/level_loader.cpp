#include "level_loader.h"

#include "actors/catalogue.h"
#include "game/level_grid.h"

namespace {
// Whether the description carries every file name its kind draws with: a
// missing key leaves the reader's default "error", which the loaders fail on.
bool HasItsFiles(const BlockDescription& d)
{
    const bool meshKind = d.kind == 0 || d.kind == 1 || d.kind == 2 || d.kind == 5 || d.kind == 6;
    const bool spriteKind = d.kind == 1 || d.kind == 3 || d.kind == 6 || d.kind == 7 || d.kind == 8;
    return !(meshKind && d.model == "error") && !(d.kind == 2 && d.model2 == "error") &&
           !(spriteKind && (d.textureName == "error" || d.textureExt == "error"));
}
} // namespace

LoadedLevel LoadLevel(const std::string& mapPath, const std::string& blockFilePath, const std::string& dataFolder)
{
    LoadedLevel level;
    CellGrid grid{};
    level.codesRead = ReadGrid(mapPath, grid);
    for (int row = 0; row < kGridSize; ++row)
        for (int col = 0; col < kGridSize; ++col)
            level.facts.codes[row][col] = grid[row][col];

    Catalogue catalogue;
    LoadCatalogue(catalogue, blockFilePath, dataFolder);
    for (const auto& d : catalogue.BlockCatalogue) {
        const bool offCentre = d->offset.x != 0.0f || d->offset.z != 0.0f;
        level.facts.blocks.push_back({d->kind, d->breakable != 0, offCentre, HasItsFiles(*d)});
    }
    level.facts.levelBlockCount = catalogue.LevelBlockCount;
    for (const MonsterDescription& m : catalogue.MonsterCatalogue)
        level.facts.monsterKinds.push_back(m.model == "error" ? -1 : m.kind);
    level.facts.flyerCount = int(catalogue.FlyerCatalogue.size());
    return level;
}

LoadedLevel LoadLevel(const std::string& dataFolder, int levelNumber)
{
    return LoadLevel(LevelMapPath(dataFolder, levelNumber), LevelBlockFilePath(dataFolder, levelNumber), dataFolder);
}

LevelReport CheckLoadedLevel(const LoadedLevel& level)
{
    LevelReport report = CheckLevel(level.facts);
    if (level.codesRead != kGridSize * kGridSize)
        report.problems.insert(report.problems.begin(),
                               "the map holds " + std::to_string(level.codesRead) + " readable codes, not 900");
    return report;
}
