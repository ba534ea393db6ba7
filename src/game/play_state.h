#pragma once
// The game in progress and the level being played: the counters, timers,
// grids and every object list, and the rules that run on them (level start,
// the hero's bombs and their blasts, pick-ups, the play update and the
// camera). The application object owns one and calls its steps from its
// lifecycle hooks and its frame.
#include <memory>
#include <string>
#include <vector>

#include "actors/blocks/block.h"
#include "actors/catalogue.h"
#include "actors/hero/player_character.h"
#include "actors/monsters/enemy_lists.h"
#include "core/grid.h"
#include "core/motion_frame.h"
#include "game/bomb.h"
#include "game/game_timers.h"
#include "game/pickups.h"
#include "game/play_host.h"
#include "game/play_scene_view.h"
#include "game/play_worlds.h"
#include "render/cloud_layer.h"
#include "render/effect_group.h"
#include "render/sprite_effect.h"
#include "render/xmesh.h"

namespace kollo2 {

class PlayState {
public:
    explicit PlayState(PlayHost& host);
    ~PlayState();
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

private:
    // Declared first: the level's objects below hold on to these.
    PlayHost& host_;
    PlayBlockWorld blockWorld_{*this};
    PlayHeroWorld heroWorld_{*this};
    PlayMonsterWorld monsterWorld_{*this};

public:
    // --- The game in progress.
    bool GameRunning = false;
    int LevelNumber = 0; // 1-based; every level start adds 1 first
    const int LastLevel = 40;
    int Lives = 5;
    float Score = 0.0f;
    float ShownScore = 0.0f; // the figure on screen, running after Score
    int NextLifeScore = 10000;
    float TimeLeft = 0.0f; // the level clock
    float WorldSpeed = 1.0f; // 0.2 during the hero's slow-motion fall
    bool LevelCompleteFlag = false;
    int MonsterQuota = 0; // monsters and flyers the level keeps alive
    int FlyerQuota = 0;
    float KeyDelay = 0.3f; // Escape, Tab and Enter wait for it (shared with the menus)
    GameTimerArray GameTimers{};

    MotionFrame Camera;
    Vector3 CameraTarget; // the point the camera looks at

    // --- The level as read from its files.
    Catalogue catalogue;
    CellGrid LevelGrid{};
    CellGrid MapCodes{};
    std::vector<GridCell> MonsterSpawnCells; // one per monster placed, in placement order
    std::vector<GridCell> FlyerSpawnCells;
    std::vector<int> PendingMonsters; // catalogue indices waiting to be born
    std::vector<int> PendingFlyers;

    // --- The level's objects. HeroModels: the hero, and a second "gg.mdl"
    // running "run1" that the level-complete screen shows.
    std::unique_ptr<PlayerCharacter> Hero;
    std::unique_ptr<AnimatedModel> RunningHero;
    std::vector<std::unique_ptr<Block>> Blocks;
    BlockBounds BlockReach; // measured at level start, for the scene drawing
    SceneShortcuts Shortcuts;
    MonsterList Monsters;
    FlyerList Flyers;
    std::vector<XMesh> FloorList;
    std::vector<XMesh> HudIcons; // heart, health, fuel, bugs, clock
    std::vector<Bomb> Bombs;
    std::vector<FuelContainer> FuelContainers;
    std::vector<FloorBonus> FloorBonuses;
    std::vector<ActiveBonus> ActiveBonuses; // only a new game empties it
    std::vector<SpriteEffect> EffectList;
    std::vector<SpriteEffect> GunProjectiles;
    std::vector<SpriteEffect> FlyerProjectiles;
    std::vector<SpriteEffect> ShadowSprites;
    std::vector<SpriteEffect> DecalList;
    std::vector<SpriteEffect> SmokeList;
    std::vector<EffectGroup> DebrisGroups;
    std::vector<EffectGroup> MonsterBirths;
    std::vector<EffectGroup> FlyerBirths;
    CloudLayer Clouds;

    // --- Level start. The application runs BuildLevel after emptying its
    // model and mesh caches, reads the options again, then runs StartLevel.
    // Makes the hero, reads the level's files (its block file with the shared
    // catalogue files, and its map twice) and places blocks, the floor, the
    // HUD icons, fuel containers, monsters, flyers and the hero's start.
    void BuildLevel(const std::string& gameFolder);
    // The level clock, the timers, the camera, the extra monsters of the
    // harder settings and the level title.
    void StartLevel(int hardLevel, float dt);
    void FollowCamera(float dt);

    // --- Device restore and release.
    // Effects, projectiles and births in flight do not survive a reset.
    void DropEffectsInFlight();
    // Attaches every mesh of the level again by name and lets the blocks rebuild.
    void ReloadLevelMeshes();
    void MakeShadowSprites();
    // The level's cloud texture under the maze, its drift started again.
    void InitClouds();
    // Frees every object of the level; the running timed bonuses stay.
    void FreeLevelObjects();

    // --- Play.
    // One frame of play; the elapsed time is clamped to 0.05 s in place.
    void PlayUpdate(float& elapsedTime);

    // --- Drawing: what this frame shows, lent to the scene drawing.
    PlaySceneView SceneView();
    HudValues HudNow() const;

    // --- Bombs and blasts.
    void PlaceBomb(const PlayerCharacter& hero);
    void StartBomb(Bomb& bomb, float fuse);
    void UpdateBomb(Bomb& bomb, float dt);
    // 2 cells, 3 with "bomba+1.x", 4 with "bomba+2.x" running.
    int BlastRange() const;

    // --- Bonuses and fuel.
    void PlaceBonus(const std::string& model, float size, float x, float y, float z);
    // A floor bonus of the kind on the cell's centre, as the placement puts it.
    // False for a model that is no bonus.
    bool PlaceBonusOnCell(const std::string& model, int row, int col);
    void StartFuelContainer(FuelContainer& container, const std::string& model);
    void CollectPickups(PlayerCharacter& hero);
    void AddActiveBonus(int id, const std::string& model, float iconSize, float duration);
    int ActiveBonusIndex(int id) const;
    bool BonusActive(int id) const { return ActiveBonusIndex(id) != NoActiveBonus; }
    bool IsFreeForBonus(int row, int col) const;
    // One tick of the bonus placement: perhaps a bonus on one random inner cell.
    void PlaceRandomBonus();

    // --- Sound, when the options have it on.
    void PlayEffect(const std::string& name);
    void PlaySoftEffect(const std::string& name);

    // A blow to the hero; one that is falling or out of health feels none.
    void HurtHero(int points);
    EffectContext Effects();

    PlayHost& host() { return host_; }
    const PlayHost& host() const { return host_; }

private:
    // The steps of level start.
    void MakeHeroModels();
    void EmptyLevelLists();
    void PlaceBlocks();
    void MakeFloorAndHudIcons();
    void PlaceActors();
    void QueuePendingSpawns(int hardLevel);

    // The steps of the play update.
    void UpdateActors(float dt);
    void UpdateEnemies(float enemyStep);
    void ApplyVisibilityWindow();
    void UpdateBlocks(float dt);
    void HandleEscape();
    // Floor bonuses, bombs (the burst ones removed) and fuel containers.
    void UpdateBonusesAndBombs(float dt);
    void UpdateEffectLists(float dt);
    void SpaceFlyers();
    void UpdateCloudLayer(float dt);
    // True when the level has ended: the rest of the frame is skipped.
    bool EndLevelWhenFuelTaken();
    void UpdateActiveBonuses(float dt);
    void PlaceHudIcons(float dt);
    void CheckGameOver();
    void RunLevelClock(float dt);
    void UpdateScoreAndLives(float dt);
    void RemoveTheDead();
    void BringInBirths();
    void UpdateGunProjectiles(float dt);
    void UpdateFlyerProjectiles(float dt);
    void UpdateMusicLoop();

    // The blast of a bomb whose fuse ran out.
    void Blast(const Bomb& bomb);
    void ChainBombs(const std::vector<GridCell>& cross);
    void KillMonstersOnCross(const std::vector<GridCell>& cross);
    void KillFlyersNear(const Bomb& bomb);
    void KillHeroOnCross(const std::vector<GridCell>& cross);
    void BreakBlocks(const std::vector<GridCell>& cross, float bombY);

    // Level start: one monster or flyer of the catalogue on a cell.
    void MakeMonster(int catalogueIndex, int row, int col);
    void MakeFlyer(int catalogueIndex, int row, int col);

    void TakeBonus(PlayerCharacter& hero, const FloorBonus& bonus);
    SpriteEffect MakeSprite(const SpriteParams& params);
};

} // namespace kollo2
