// Level start: the level's objects made from its files, and the clock,
// timers and camera set for play.
#include <cstdio>
#include <set>

#include "actors/blocks/block_factory.h"
#include "core/map_codes.h"
#include "core/random.h"
#include "game/level_grid.h"
#include "game/play_state.h"
#include "render/effect_catalogue.h"
#include "render/mesh_cache.h"
#include "render/texture_cache.h"

namespace kollo2 {

namespace {
const char* const kHeroModel = "gg.mdl";
// The hero is made here, and a HeroStart cell on the map moves it afterwards.
const Vector3 kHeroFirstPlace{70.0f, 20.0f, 140.0f};
// This is the same offset the follow camera eases toward in normal play.
const Vector3 kCameraOffset{540.0f, 800.0f, 0.0f};

// A HUD icon's mesh file and the uniform scale applied to all three axes.
struct HudIconModel {
    const char* model;
    float scale;
};
// Heart, health, fuel, bugs and clock, in the order the HUD shows them.
constexpr HudIconModel kHudIcons[] = {
    {"heart1.x", 0.045f}, {"health1.x", 0.045f}, {"energy1.x", 0.03f}, {"bugs.x", 0.0075f}, {"clock.x", 0.04f},
};
} // namespace

// The order matters. The hero must exist before PlaceActors moves it, and the catalogue must be
// loaded before PlaceBlocks looks up codes. The floor must exist before MeasureBlocks reads its
// top. The map is read twice because PlaceBlocks clears cells in LevelGrid, while PlaceActors and
// QueuePendingSpawns need the untouched codes in MapCodes.
void PlayState::BuildLevel(const std::string& gameFolder)
{
    MakeHeroModels();
    EmptyLevelLists();
    LoadCatalogue(catalogue, LevelBlockFilePath(gameFolder, LevelNumber), gameFolder);
    ReadLevelGrid(LevelMapPath(gameFolder, LevelNumber), LevelGrid);
    PlaceBlocks();
    MakeFloorAndHudIcons();
    BlockReach = MeasureBlocks(Blocks, MeshTop(FloorList.front()));
    // PlaceActors appends to these lists, so they are emptied first.
    MonsterSpawnCells.clear();
    FlyerSpawnCells.clear();
    ReadLevelGrid(LevelMapPath(gameFolder, LevelNumber), MapCodes);
    PlaceActors();
    CameraTarget = Hero->motion.position;
}

// BuildLevel must run first, because Hero is read here. QueuePendingSpawns also adds to the quotas
// set by PlaceActors. The clock is set to 180 s and every game timer is cleared before the 2 s
// level title starts.
void PlayState::StartLevel(int hardLevel, float dt)
{
    TimeLeft = 180.0f;
    for (Countdown& timer : GameTimers)
        timer.Clear();
    Camera.position = Hero->motion.position + kCameraOffset;
    Camera.TurnToward(Camera.secondAxis, {0.0f, 1000.0f, 0.0f});
    QueuePendingSpawns(hardLevel);
    GameTimers[LevelTitle].Start(2.0f, 0.0f);
    LevelCompleteFlag = false;
    FollowCamera(dt);
}

void PlayState::MakeHeroModels()
{
    Device& device = host_.GetDevice();
    TextureCache& modelTextures = host_.Textures().model;
    // Each build replaces the previous hero with a new one.
    Hero = std::make_unique<PlayerCharacter>(heroWorld_);
    Hero->Create(device, host_.Models(), modelTextures, kHeroModel, kHeroFirstPlace.x, kHeroFirstPlace.y,
                 kHeroFirstPlace.z);
    // A second model of the same mesh, held in the "run1" sequence.
    RunningHero = std::make_unique<AnimatedModel>();
    RunningHero->Initialise(device, host_.Models(), modelTextures, kHeroModel, 0.0f, 0.0f, 0.0f);
    RunningHero->SelectSequence("run1");
}

void PlayState::EmptyLevelLists()
{
    HudIcons.clear();
    FloorList.clear();
    Bombs.clear();
    FuelContainers.clear();
    Monsters.clear();
    Flyers.clear();
}

void PlayState::PlaceBlocks()
{
    // The set means each unknown block code is reported only once per level.
    std::set<int> unknownCodes;
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            int32_t& cell = LevelGrid[i][j];
            const BlockDescription* description = catalogue.BlockOfCode(cell);
            // A warning is printed only for block codes. Any code without a block description,
            // whatever its content, is still cleared to 0 in LevelGrid.
            if (CellContentOf(cell) == CellContent::Block && !description && unknownCodes.insert(cell).second)
                std::fprintf(stderr, "kollo2: level %d: block code %d names no block description; "
                             "its cells stay empty\n", LevelNumber, cell);
            if (!description) {
                cell = 0;
                continue;
            }
            Blocks.push_back(CreateBlock(blockWorld_, *description, i, j));
            // Blocks of walked-on kinds leave their cell at 0. Other blocks keep their code, so
            // the blast sees a value of at least 1 there.
            if (IsWalkedOn(description->kind))
                cell = 0;
        }
    }
}

void PlayState::MakeFloorAndHudIcons()
{
    Device& device = host_.GetDevice();
    XMesh& floor = FloorList.emplace_back();
    AttachMesh(device, host_.Meshes(), floor, catalogue.FloorModelName);
    floor.scale = {10.0f, 1.0f, 11.3f};
    floor.motion.position = {1020.0f, -30.0f, 1010.0f};
    // Five icons are appended in HUD order. Index i matches kHudAcross[i] and kHudPulses[i] in
    // PlaceHudIcons.
    for (const HudIconModel& icon : kHudIcons) {
        XMesh& mesh = HudIcons.emplace_back();
        AttachMesh(device, host_.Meshes(), mesh, icon.model);
        mesh.scale = mesh.baseScale = {icon.scale, icon.scale, icon.scale};
    }
}

void PlayState::PlaceActors()
{
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            const int32_t code = MapCodes[i][j];
            switch (CellContentOf(code)) {
            case CellContent::FuelContainer: {
                FuelContainer& container = FuelContainers.emplace_back();
                // The container's base position is kept so that its bob is measured from this
                // height, -20.
                container.motion.position = container.basePosition = CellCentre(i, j, -20.0f);
                StartFuelContainer(container, "energy1.x");
                break;
            }
            case CellContent::Monster:
                // Only monsters of kind 0 or 1 are made. A monster code of any other kind, or one
                // the catalogue lacks, is neither made nor counted toward the quota.
                if (const MonsterDescription* monster = catalogue.MonsterOfCode(code);
                    monster && (monster->kind == 0 || monster->kind == 1)) {
                    MakeMonster(MonsterCodes.EntryOf(code), i, j);
                    MonsterSpawnCells.push_back({i, j});
                }
                break;
            case CellContent::Flyer:
                if (catalogue.FlyerOfCode(code)) {
                    MakeFlyer(FlyerCodes.EntryOf(code), i, j);
                    FlyerSpawnCells.push_back({i, j});
                }
                break;
            // The hero moves to each HeroStart cell it reaches, so the last one in row order wins.
            case CellContent::HeroStart:
                Hero->motion.position = CellCentre(i, j, 20.0f);
                Hero->row = i;
                Hero->col = j;
                break;
            default:
                break;
            }
            // Every monster and flyer made has its spawn cell.
            MonsterQuota = static_cast<int>(MonsterSpawnCells.size());
            FlyerQuota = static_cast<int>(FlyerSpawnCells.size());
        }
    }
}

void PlayState::QueuePendingSpawns(int hardLevel)
{
    PendingMonsters.clear();
    PendingFlyers.clear();
    // Only monsters placed from the map can be picked. The placed ≥ 1 guards keep the random range
    // from being empty.
    const int placed = static_cast<int>(MonsterSpawnCells.size());
    // The catalogue index of a monster placed at random, read back from its map code.
    auto randomPlacedMonster = [&] {
        const GridCell cell = MonsterSpawnCells[static_cast<size_t>(GameRandom::Range(0, placed - 1))];
        return MonsterCodes.EntryOf(MapCodes[cell.row][cell.column]);
    };
    // Hard level 1 raises the quota by 1 and queues one random monster; hard level 2 raises it by
    // 2 and queues up to two. Any other value adds nothing. The quota still rises when there are
    // fewer placed monsters than that. For example, with no placed monsters, hard level 2 gives a
    // quota of 2 and no pending monsters.
    if (hardLevel == 1) {
        MonsterQuota += 1;
        if (placed >= 1)
            PendingMonsters.push_back(randomPlacedMonster());
    } else if (hardLevel == 2) {
        MonsterQuota += 2;
        if (placed >= 1)
            PendingMonsters.push_back(randomPlacedMonster());
        if (placed >= 2)
            PendingMonsters.push_back(randomPlacedMonster());
    }
}

void PlayState::ReloadLevelMeshes()
{
    Device& device = host_.GetDevice();
    MeshCache& meshes = host_.Meshes();
    // Each mesh is reattached under the name it already holds. Blocks rebuild themselves instead.
    auto reload = [&](XMesh& mesh) { AttachMesh(device, meshes, mesh, mesh.name); };
    for (XMesh& mesh : FloorList)
        reload(mesh);
    for (Bomb& bomb : Bombs)
        reload(bomb);
    for (FuelContainer& container : FuelContainers)
        reload(container);
    for (FloorBonus& bonus : FloorBonuses)
        reload(bonus);
    for (ActiveBonus& bonus : ActiveBonuses)
        reload(bonus.icon);
    for (XMesh& icon : HudIcons)
        reload(icon);
    for (auto& block : Blocks)
        block->Rebuild();
}

void PlayState::MakeShadowSprites()
{
    // Two blob shadows are appended, of sizes 50 and 40. Nothing here empties the list first, so
    // each call adds two more.
    ShadowSprites.push_back(MakeSprite(BlobShadowParams(50.0f)));
    ShadowSprites.push_back(MakeSprite(BlobShadowParams(40.0f)));
}

} // namespace kollo2
