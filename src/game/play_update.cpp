// One frame of play, its steps in their fixed order.
#include <algorithm>

#include "audio/music_player.h"
#include "audio/sound_bank.h"
#include "game/play_state.h"
#include "platform/virtual_keys.h"
#include "render/effect_group_kinds.h"
#include "render/scene_lights.h"

namespace kollo2 {

namespace {
// A slow frame never moves the game on by more than this.
constexpr float kLongestFrame = 0.05f;
constexpr float kKeyRepeatDelay = 0.3f;

// Dead effects leave first; the others then move on by dt.
void UpdateSprites(std::vector<SpriteEffect>& list, float dt)
{
    std::erase_if(list, [](const SpriteEffect& effect) { return !effect.alive; });
    for (SpriteEffect& effect : list)
        UpdateSprite(effect, dt);
}
} // namespace

void PlayState::PlayUpdate(float& elapsedTime)
{
    elapsedTime = std::min(elapsedTime, kLongestFrame);
    const float dt = elapsedTime;
    for (Countdown& timer : GameTimers)
        timer.Tick(dt);
    UpdateActors(dt);
    ApplyVisibilityWindow();
    UpdateBlocks(dt);
    host_.ReadMouse();
    KeyDelay -= dt;
    // The clock stands still while the level-complete pause runs.
    if (GameTimers[LevelCompleteDelay].Running())
        TimeLeft += dt;
    HandleEscape();
    FollowCamera(dt);
    UpdateBonusesAndBombs(dt);
    UpdateEffectLists(dt);
    SpaceFlyers();
    UpdateCloudLayer(dt * WorldSpeed);
    if (GameTimers[BonusTick].Fired())
        PlaceRandomBonus();
    if (EndLevelWhenFuelTaken())
        return;
    UpdateActiveBonuses(dt);
    PlaceHudIcons(dt);
    CheckGameOver();
    RunLevelClock(dt);
    UpdateScoreAndLives(dt);
    RemoveTheDead();
    BringInBirths();
    host_.Sounds().PruneSounds(host_.Options().soundOn != 0);
    UpdateGunProjectiles(dt);
    UpdateFlyerProjectiles(dt);
    UpdateMusicLoop();
    host_.GetLights().UpdateLights(host_.GetDevice(), dt);
    host_.ClearMouseEdges();
}

void PlayState::UpdateActors(float dt)
{
    float heroStep = dt * WorldSpeed;
    if (BonusActive(Superspeed))
        heroStep *= 1.5f;
    Hero->AdvanceFrame(heroStep);
    Hero->UpdatePlayer(heroStep);
    float enemyStep = dt * WorldSpeed;
    if (BonusActive(Glue))
        enemyStep *= 0.2f;
    UpdateEnemies(enemyStep);
}

void PlayState::ApplyVisibilityWindow()
{
    // Rows from 9 above the hero to 7 below, columns from 9 left to 10 right.
    const int heroRow = Hero->row;
    const int heroCol = Hero->col;
    auto inWindow = [&](auto row, auto col) {
        return heroRow - 10 < row && row < heroRow + 8 && heroCol - 10 < col && col < heroCol + 11;
    };
    for (auto& block : Blocks)
        block->visible = inWindow(block->row, block->col);
    for (auto& monster : Monsters)
        monster->body.visible = inWindow(monster->row, monster->col);
    // A flyer goes by the cell it was placed on, wherever it has flown since.
    for (auto& flyer : Flyers)
        flyer->visible = inWindow(flyer->row, flyer->col);
    // A bonus under a block stays hidden until the block is gone.
    for (FloorBonus& bonus : FloorBonuses)
        bonus.visible = inWindow(bonus.row, bonus.col) && InsideGrid(bonus.row, bonus.col) &&
                        LevelGrid[bonus.row][bonus.col] == 0;
}

void PlayState::UpdateBlocks(float dt)
{
    for (auto& block : Blocks)
        block->Update(dt);
}

void PlayState::HandleEscape()
{
    if (!host_.KeyDown(Vk::Escape) || KeyDelay > 0.0f)
        return;
    // The game-over screen ends the running game; until it shows, a life
    // that comes back can still take the game up again.
    if (Lives >= 1)
        host_.ShowMainMenu();
    else
        host_.ShowGameOver();
    KeyDelay = kKeyRepeatDelay;
}

void PlayState::UpdateBonusesAndBombs(float dt)
{
    for (FloorBonus& bonus : FloorBonuses)
        AnimateBonus(bonus, dt);
    for (Bomb& bomb : Bombs)
        UpdateBomb(bomb, dt);
    std::erase_if(Bombs, [](const Bomb& bomb) { return bomb.countdowns[Bomb::Fuse].value <= 0.0f; });
    for (FuelContainer& container : FuelContainers)
        AnimateFuel(container, dt);
}

void PlayState::UpdateEffectLists(float dt)
{
    const EffectContext context = Effects();
    auto updateGroups = [&](std::vector<EffectGroup>& list) {
        std::erase_if(list, [](const EffectGroup& group) { return !group.alive; });
        for (EffectGroup& group : list)
            UpdateEffectGroup(group, dt, Camera, context);
    };
    UpdateSprites(EffectList, dt);
    UpdateSprites(FlyerProjectiles, dt);
    UpdateSprites(ShadowSprites, dt);
    UpdateSprites(DecalList, dt);
    updateGroups(DebrisGroups);
    updateGroups(MonsterBirths);
    updateGroups(FlyerBirths);
    UpdateSprites(SmokeList, dt);
    UpdateSprites(GunProjectiles, dt);
}

bool PlayState::EndLevelWhenFuelTaken()
{
    // The last container starts the level-complete pause; a level without
    // containers ends at once.
    if (!FuelContainers.empty() || GameTimers[LevelCompleteDelay].value != 0.0f)
        return false;
    if (LevelNumber == LastLevel)
        host_.ShowYouWin();
    else
        host_.ShowLevelComplete();
    return true;
}

void PlayState::CheckGameOver()
{
    if (Lives >= 1)
        return;
    if (GameTimers[GameOverDelay].value == 0.0f)
        host_.ShowGameOver();
}

void PlayState::RunLevelClock(float dt)
{
    TimeLeft = std::max(0.0f, TimeLeft - WorldSpeed * dt);
    // With no life left the game is already over: a time over that ends after
    // the last fall must not take another life.
    if (GameTimers[GameOverDelay].value != 0.0f || TimeLeft != 0.0f || Lives < 1)
        return;
    Countdown& timeOver = GameTimers[TimeOverDelay];
    if (timeOver.period == 0.0f) {
        // "T I M E   O V E R" shows while it runs, and the hero goes down.
        timeOver.Start(5.0f, 0.0f);
        Hero->countdowns[PlayerCharacter::Dying].Start(4.5f, 0.0f);
    } else if (timeOver.value == 0.0f) {
        const int livesBefore = Lives;
        Lives -= 1;
        if (livesBefore == 1)
            host_.ShowGameOver();
        else
            host_.RestartLevel();
    }
}

void PlayState::UpdateScoreAndLives(float dt)
{
    ShownScore = std::min(ShownScore + 200.0f * dt, Score);
    // One extra life a frame: a score past two thresholds gives the second next frame.
    if (Score >= static_cast<float>(NextLifeScore)) {
        NextLifeScore += 10000;
        Lives += 1;
    }
}

void PlayState::UpdateMusicLoop()
{
    const GameOptions& options = host_.Options();
    host_.Music().UpdateMusic(GameTimers[MusicCheck], GameTimers[BonusTick].Fired(),
                              MusicPlayer::VolumeLevel(options.musicOn != 0, host_.ActiveMusicVolume()),
                              host_.AudioAvailable());
}

} // namespace kollo2
