#include "level_loader.h"

#include <filesystem>

#include "actors/catalogue.h"
#include "game/level_grid.h"

using namespace kollo2;

namespace {
// Which files a block kind draws with: a mesh of its own, sprite frames.
bool DrawsMesh(int kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 5 || kind == 6; }
bool DrawsSprites(int kind) { return kind == 1 || kind == 3 || kind == 6 || kind == 7 || kind == 8; }

// Whether the description carries every file name its kind draws with: a
// missing key leaves the reader's default "error", which the loaders fail on.
bool HasItsFiles(const BlockDescription& d)
{
    return !(DrawsMesh(d.kind) && d.model == "error") && !(d.kind == 2 && d.model2 == "error") &&
           !(DrawsSprites(d.kind) && (d.textureName == "error" || d.textureExt == "error"));
}

// The data files a catalogue names, where the loaders look for them: meshes in
// "xfiles", studio models in "model", pictures and sprite frames in "textures".
std::vector<std::string> NamedFiles(const Catalogue& catalogue)
{
    std::vector<std::string> files{"xfiles/" + catalogue.FloorModelName, "textures/" + catalogue.CloudTextureName};
    for (const auto& d : catalogue.BlockCatalogue) {
        if (DrawsMesh(d->kind))
            files.push_back("xfiles/" + d->model);
        if (d->kind == 2)
            files.push_back("xfiles/" + d->model2);
        if (d->kind == 4)
            files.insert(files.end(), {"model/gun1.mdl", "model/gun_post1.mdl"});
        if (DrawsSprites(d->kind)) {
            if (d->textureCount == 1)
                files.push_back("textures/" + d->textureName + "." + d->textureExt);
            for (int i = 0; d->textureCount > 1 && i < d->textureCount; ++i)
                files.push_back("textures/" + d->textureName + std::to_string(i) + "." + d->textureExt);
        }
    }
    for (const MonsterDescription& m : catalogue.MonsterCatalogue)
        files.push_back("model/" + m.model);
    for (const FlyerDescription& f : catalogue.FlyerCatalogue)
        files.push_back("model/" + f.model);
    return files;
}
} // namespace

LoadedLevel LoadLevel(const std::string& mapPath, const std::string& blockFilePath, const std::string& dataFolder)
{
    LoadedLevel level;
    CellGrid grid{};
    std::string unreadable; // a map that cannot be read counts as one with no codes
    level.codesRead = ReadGrid(mapPath, grid, unreadable).value_or(0);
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
    for (const std::string& file : NamedFiles(catalogue))
        if (!std::filesystem::is_regular_file(dataFolder + "/" + file))
            level.missingFiles.push_back(file);
    return level;
}

LoadedLevel LoadLevel(const std::string& dataFolder, int levelNumber)
{
    LoadedLevel level =
        LoadLevel(LevelMapPath(dataFolder, levelNumber), LevelBlockFilePath(dataFolder, levelNumber), dataFolder);
    level.facts.walkerMustReachStart = levelNumber >= kOpenStartFromLevel;
    level.facts.startMargin = kStartMargin;
    return level;
}

LevelReport CheckLoadedLevel(const LoadedLevel& level)
{
    LevelReport report = CheckLevel(level.facts);
    if (level.codesRead != kGridSize * kGridSize)
        report.problems.insert(report.problems.begin(),
                               "the map holds " + std::to_string(level.codesRead) + " readable codes, not 900");
    for (const std::string& file : level.missingFiles)
        report.problems.push_back("the catalogue names " + file + ", which is not in the data folder");
    return report;
}
