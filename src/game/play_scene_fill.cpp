// The play state lends its lists to the scene drawing once per frame.
#include "game/play_state.h"

namespace kollo2 {

namespace {
// Works for any list whose elements are XMesh or derive from it; the pointers hold only until the
// list is changed.
template <typename Mesh>
std::vector<const XMesh*> MeshesOf(const std::vector<Mesh>& list)
{
    std::vector<const XMesh*> meshes;
    meshes.reserve(list.size());
    for (const Mesh& mesh : list)
        meshes.push_back(&mesh);
    return meshes;
}
} // namespace

HudValues PlayState::HudNow() const
{
    HudValues hud;
    hud.lives = Lives;
    // With no hero, the health reads as zero.
    hud.heroHealth = Hero ? Hero->health : 0;
    hud.fuelLeft = static_cast<int>(FuelContainers.size());
    hud.shownScore = ShownScore;
    hud.timeLeft = TimeLeft;
    // The times follow the order of ActiveBonuses, the same order SceneView gives the icons, so
    // each time pairs with its icon.
    for (const ActiveBonus& bonus : ActiveBonuses)
        hud.activeBonusTimes.push_back(bonus.time);
    hud.levelNumber = LevelNumber;
    hud.lastLevel = LevelNumber == LastLevel;
    hud.timeOverLeft = GameTimers[TimeOverDelay].value;
    hud.levelTitleLeft = GameTimers[LevelTitle].value;
    hud.levelTitlePeriod = GameTimers[LevelTitle].period;
    hud.levelEndLeft = GameTimers[LevelCompleteDelay].value;
    hud.levelEndPeriod = GameTimers[LevelCompleteDelay].period;
    return hud;
}

// Every pointer and span points into this state's own lists, so the view is rebuilt each frame and
// must be drawn before the lists change again.
PlaySceneView PlayState::SceneView()
{
    PlaySceneView view;
    view.shortcuts = Shortcuts;
    view.blockBounds = &BlockReach;
    view.camera = &Camera;
    view.clouds = &Clouds;
    // An empty FloorList leaves the floor null, which the drawing skips.
    view.floor = FloorList.empty() ? nullptr : &FloorList.front();
    // With fewer than two shadow sprites, both shadows stay null.
    if (ShadowSprites.size() >= 2) {
        view.largeShadow = &ShadowSprites[0];
        view.smallShadow = &ShadowSprites[1];
    }
    view.decals = DecalList;
    view.hero = Hero.get();
    for (auto& monster : Monsters)
        view.monsters.push_back({&monster->body, monster->Killed()});
    for (auto& flyer : Flyers)
        view.flyers.push_back({flyer.get(), {&flyer->exhaustTrails[0], &flyer->exhaustTrails[1]}});
    for (const Bomb& bomb : Bombs)
        view.bombs.push_back({&bomb, &bomb.spark});
    view.floorBonuses = MeshesOf(FloorBonuses);
    view.fuelContainers = MeshesOf(FuelContainers);
    view.blocks = Blocks;
    for (const ActiveBonus& bonus : ActiveBonuses)
        view.activeBonusIcons.push_back(&bonus.icon);

    view.effects = EffectList;
    view.gunProjectiles = GunProjectiles;
    view.flyerProjectiles = FlyerProjectiles;
    view.debris = DebrisGroups;
    view.monsterBirths = MonsterBirths;
    view.flyerBirths = FlyerBirths;
    view.smoke = SmokeList;

    view.hud = HudNow();
    view.hudIcons = MeshesOf(HudIcons);
    return view;
}

} // namespace kollo2
