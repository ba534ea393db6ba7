// Bombs: laying, ticking, and the blast along the lanes.
#include <algorithm>

#include "audio/sound_bank.h"
#include "game/blast_cross.h"
#include "game/play_state.h"
#include "render/effect_catalogue.h"
#include "render/effect_group_kinds.h"
#include "render/mesh_cache.h"
#include "render/scene_lights.h"

namespace kollo2 {

namespace {
const char* const kBombModel = "bomba1_3ds.x";
const Vector3 kVertical{0.0f, 1.0f, 0.0f};
// The spark sits this far above the bomb: straight up when the bomb is started, then along the
// bomb's tilted second axis on each update.
constexpr float kSparkHeight = 40.0f;
// A bomb on a blasted cell with more than this much fuse left has its fuse cut to this. A bomb
// whose fuse is already this short or shorter is left alone, so the chain goes off over the
// following updates.
constexpr float kChainFuse = 0.2f;
} // namespace

// The bomb stands at the hero's x and z at a fixed height of -20, takes the hero's grid cell for
// the blast, and burns a 2 s fuse.
void PlayState::PlaceBomb(const PlayerCharacter& hero)
{
    Bomb& bomb = Bombs.emplace_back();
    AttachMesh(host_.GetDevice(), host_.Meshes(), bomb, kBombModel);
    bomb.scale = bomb.baseScale = {0.3f, 0.3f, 0.3f};
    bomb.motion.position = {hero.motion.position.x, -20.0f, hero.motion.position.z};
    // It stands slightly tilted.
    bomb.motion.TurnToward(bomb.motion.secondAxis, bomb.motion.position + Vector3{10.0f, 80.0f, 10.0f});
    // StartBomb places the spark from motion.position, so the position must be set before this
    // call.
    StartBomb(bomb, 2.0f);
    bomb.row = hero.row;
    bomb.col = hero.col;
}

// The spark is made straight above the current position, so callers set the position first. The
// fuse countdown starts at the given length, and the throb starts its own 0.5 s countdown.
void PlayState::StartBomb(Bomb& bomb, float fuse)
{
    bomb.countdowns[Bomb::Fuse].Start(fuse, 0.0f);
    bomb.spark = MakeSprite(BombSparkParams(bomb.motion.position + Vector3{0.0f, kSparkHeight, 0.0f}));
    bomb.countdowns[Bomb::Throb].Start(0.5f, 100.0f);
}

void PlayState::UpdateBomb(Bomb& bomb, float dt)
{
    // This re-places the spark every frame, so it follows the bomb's tilt and spin.
    bomb.spark.motion.position = bomb.motion.position + bomb.motion.secondAxis * kSparkHeight;
    UpdateSprite(bomb.spark, dt);
    bomb.motion.RotateAbout(kVertical, 5.0f * dt);
    // A tenth of the throb value is added to each axis of the base scale. For example, a value of
    // 0.5 gives a base scale of 0.3 plus 0.05.
    const float throb = 0.1f * bomb.countdowns[Bomb::Throb].value;
    bomb.scale = bomb.baseScale + Vector3{throb, throb, throb};
    // The scale is computed before the countdowns tick, and the fuse is tested after they tick, so
    // the blast happens in the same frame the fuse reaches zero.
    for (Countdown& countdown : bomb.countdowns)
        countdown.Tick(dt);
    if (bomb.countdowns[Bomb::Fuse].value <= 0.0f)
        Blast(bomb);
}

// BombaPlus2 wins when both range bonuses are running. With neither running, the cross reaches 2
// cells.
int PlayState::BlastRange() const
{
    if (BonusActive(BombaPlus2))
        return 4;
    if (BonusActive(BombaPlus1))
        return 3;
    return 2;
}

void PlayState::Blast(const Bomb& bomb)
{
    // The cross is computed once, before BreakBlocks clears any cells, so every step below acts on
    // the same cells.
    const std::vector<GridCell> cross = BlastCross(LevelGrid, bomb.row, bomb.col, BlastRange());
    // The fire and the block bursts are placed at the bomb's own height, not at the cell centre's
    // default height.
    const float bombY = bomb.motion.position.y;
    host_.GetLights().AddBlastFlash(host_.GetDevice(), bomb.motion.position);
    ChainBombs(cross);
    KillMonstersOnCross(cross);
    KillFlyersNear(bomb);
    KillHeroOnCross(cross);
    for (const GridCell& cell : cross)
        EffectList.push_back(MakeSprite(BlastFireParams(CellCentre(cell.row, cell.column, bombY))));
    BreakBlocks(cross, bombY);
    PlayEffect("explode_bomb.wav");
}

void PlayState::ChainBombs(const std::vector<GridCell>& cross)
{
    // Every bomb standing on any cell of the cross is checked. A bomb whose fuse has already
    // reached zero is never restarted, because its value is not above kChainFuse.
    for (const GridCell& cell : cross)
        for (Bomb& other : Bombs)
            if (other.row == cell.row && other.col == cell.column && other.countdowns[Bomb::Fuse].value > kChainFuse)
                other.countdowns[Bomb::Fuse].Start(kChainFuse, 0.0f);
}

void PlayState::KillHeroOnCross(const std::vector<GridCell>& cross)
{
    // While Armour or God is running, the blast cannot hurt the hero.
    if (BonusActive(Armour) || BonusActive(God))
        return;
    Countdown& dying = Hero->countdowns[PlayerCharacter::Dying];
    for (const GridCell& cell : cross) {
        // Once dying starts, its value is no longer 0, so a hero found on a second cell of the
        // cross is not killed again. No death begins while the level-complete delay is running,
        // which is when its period is not 0.
        if (dying.value == 0.0f && Hero->row == cell.row && Hero->col == cell.column &&
            GameTimers[LevelCompleteDelay].period == 0.0f) {
            dying.Start(5.0f, 0.0f);
            PlayEffect("death2.wav");
        }
    }
}

void PlayState::BreakBlocks(const std::vector<GridCell>& cross, float bombY)
{
    for (const GridCell& cell : cross) {
        // Cells holding a value below 1 hold no block and are skipped. The reference lets the grid
        // cell be cleared to 0 in place.
        int32_t& value = LevelGrid[cell.row][cell.column];
        if (value < 1)
            continue;
        // Only a block standing on the cell's centre is found: one moved off
        // it by its description stays.
        const Vector3 centre = CellCentre(cell.row, cell.column);
        auto found = std::find_if(Blocks.begin(), Blocks.end(), [&](const std::unique_ptr<Block>& block) {
            // The match uses exact float equality on x and z, so the block must sit exactly on the
            // cell centre.
            return block->frame.position.x == centre.x && block->frame.position.z == centre.z;
        });
        // If the block is unbreakable, or no block is found, the grid value stays as it was.
        if (found == Blocks.end() || (*found)->breakable == 0)
            continue;
        DebrisGroups.push_back(CreateBlastDebris(Effects(), (*found)->frame.position));
        EffectList.push_back(MakeSprite(BlockBurstParams(CellCentre(cell.row, cell.column, bombY))));
        value = 0;
        // The BlockReach entry is keyed by the raw pointer, so it is removed before erase destroys
        // the block.
        BlockReach.erase(found->get());
        Blocks.erase(found);
    }
}

} // namespace kollo2
