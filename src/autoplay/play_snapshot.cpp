/*
 * Builds a PlaySnapshot from the PlayState. It copies the level grid, then lets the blocks mark
 * traps, oil floors and breakable cells. It reads the hero's cell, offset from the centre, speed
 * and bomb cooldown. It lists the bombs, fuel containers, open-floor bonuses, living monsters and
 * flyers, and gun fire balls. Trap timers become TrapClocks counted from now, which BitesBetween
 * checks against any time window.
 */
#include "autoplay/play_snapshot.h"

#include <cmath>

#include "actors/blocks/hazard_block.h"
#include "actors/blocks/rising_block.h"
#include "actors/blocks/slow_floor_block.h"
#include "actors/monsters/corridor_monster.h"
#include "game/play_state.h"

namespace kollo2 {

namespace {
// Spikes bite while their 3 s countdown runs between 1.5 and 0.5.
TrapClock SpikeClock(const RisingBlock& spikes)
{
    const float period = 3.0f;
    float v = spikes.meshes.front().countdowns[BlockLiftCycle].value;
    // At or below 0.5 this cycle's bite is over, so the next one comes a period later. v = 0.3
    // gives start 1.8, and v = 1.0 gives start -0.5, still biting for 0.5 s.
    if (v <= 0.5f)
        v += period;
    return {period, v - 1.5f, 1.0f};
}

// A grate flames for the last third of its cycle, counted down by its timer.
TrapClock GrateClock(const HazardBlock& grate)
{
    const float flame = grate.cycleTime / 3.0f;
    // The flame begins when the timer counts down to a third of the cycle: cycleTime 3 and timer
    // 2.5 give flames in 1.5 s, lasting 1 s.
    return {grate.cycleTime, grate.timer - flame, flame};
}

void SeeBlocks(const PlayState& play, PlaySnapshot& seen)
{
    for (const auto& block : play.Blocks) {
        const Vector3& at = block->frame.position;
        const GridCell cell = CellOf(at);
        if (!InsideGrid(cell.row, cell.column))
            continue;
        // Each matching cast overwrites the cell's trap entry, so a later block on the same cell
        // replaces an earlier one's clock.
        if (const auto* spikes = dynamic_cast<const RisingBlock*>(block.get()))
            seen.traps[cell.row][cell.column] = SpikeClock(*spikes);
        if (const auto* grate = dynamic_cast<const HazardBlock*>(block.get()))
            seen.traps[cell.row][cell.column] = GrateClock(*grate);
        if (dynamic_cast<const SlowFloorBlock*>(block.get()))
            seen.slow[cell.row][cell.column] = true;
        // A blast only finds a block standing exactly on its cell's centre.
        const Vector3 centre = CellCentre(cell.row, cell.column);
        if (block->breakable && at.x == centre.x && at.z == centre.z && seen.grid[cell.row][cell.column] != 0)
            seen.breakable[cell.row][cell.column] = true;
    }
}

// Walkers head for their next waypoint, rollers along their corridor.
void SeeEnemies(const PlayState& play, PlaySnapshot& seen)
{
    for (const auto& monster : play.Monsters) {
        if (monster->Killed())
            continue;
        const Vector3& at = monster->body.motion.position;
        Vector3 velocity;
        if (const auto* roller = dynamic_cast<const CorridorMonster*>(monster.get())) {
            velocity = roller->direction * roller->maxSpeed;
        } else {
            // A walker standing on its waypoint has zero length and keeps velocity as Vector3
            // default-constructs it.
            const Vector3 ahead{monster->waypoint.x - at.x, 0.0f, monster->waypoint.z - at.z};
            const float length = std::hypot(ahead.x, ahead.z);
            if (length > 0.0f)
                velocity = ahead * (monster->speed / length);
        }
        seen.monsters.push_back({at.x, at.z, velocity.x, velocity.z});
    }
    for (const auto& flyer : play.Flyers)
        if (!flyer->dead)
            seen.flyers.push_back({flyer->motion.position.x, flyer->motion.position.z, 0.0f, 0.0f});
}

void SeeFireBalls(const std::vector<SpriteEffect>& balls, PlaySnapshot& seen)
{
    for (const SpriteEffect& ball : balls) {
        const MotionFrame& m = ball.motion;
        seen.fireBalls.push_back({m.position.x, m.position.z, m.firstAxis.x * m.flightSpeed,
                                  m.firstAxis.z * m.flightSpeed});
    }
}
} // namespace

bool TrapClock::BitesBetween(float from, float to) const
{
    if (!Armed())
        return false;
    // The first window that has not ended by `from`.
    float begin = start;
    // Jumps whole periods past windows that ended before from. With start -0.5, length 1, period 3
    // and from 2, begin moves to 2.5, so to = 2.4 gives false.
    if (begin + length < from)
        begin += std::ceil((from - begin - length) / period) * period;
    return begin <= to;
}

PlaySnapshot TakeSnapshot(const PlayState& play)
{
    PlaySnapshot seen;
    seen.grid = play.LevelGrid;
    // The grid copy has to come first, since SeeBlocks marks a cell breakable only when that grid
    // shows it taken.
    SeeBlocks(play, seen);
    if (const PlayerCharacter* hero = play.Hero.get()) {
        // Without a hero, every hero field keeps its default and heroInControl stays false.
        seen.heroInControl = play.Lives > 0 && !play.LevelCompleteFlag &&
                             hero->countdowns[PlayerCharacter::Dying].value == 0.0f;
        const GridCell cell = CellOf(hero->motion.position);
        seen.heroRow = cell.row;
        seen.heroCol = cell.column;
        seen.offsetX = hero->motion.position.x - CellCentre(cell.row, cell.column).x;
        seen.offsetZ = hero->motion.position.z - CellCentre(cell.row, cell.column).z;
        // Superspeed makes the planned pace 1.5 times the run speed, shortening every CellTime.
        seen.heroSpeed = hero->runSpeed * (play.BonusActive(Superspeed) ? 1.5f : 1.0f);
        seen.bombCooldown = hero->countdowns[PlayerCharacter::BombCooldown].value;
    }
    seen.blastProof = play.BonusActive(Armour) || play.BonusActive(God);
    seen.blastRange = play.BlastRange();
    for (const Bomb& bomb : play.Bombs)
        seen.bombs.push_back({bomb.row, bomb.col, bomb.countdowns[Bomb::Fuse].value});
    for (const FuelContainer& container : play.FuelContainers) {
        const GridCell cell = CellOf(container.basePosition);
        seen.containers.push_back({cell.row, cell.column});
    }
    for (const FloorBonus& bonus : play.FloorBonuses)
        if (InsideGrid(bonus.row, bonus.col) && play.LevelGrid[bonus.row][bonus.col] == 0)
            seen.bonuses.push_back({bonus.row, bonus.col});
    SeeEnemies(play, seen);
    SeeFireBalls(play.GunProjectiles, seen);
    return seen;
}

} // namespace kollo2
