/*
 * Applies a bomb blast to the enemies. Monsters are matched by grid cell against the blast cross,
 * and flyers by their distance from the bomb on the floor plan. Each kill adds 100 points to the
 * returned total.
 */
#include "actors/monsters/blast_kills.h"

#include "render/effect_catalogue.h"

namespace kollo2 {

namespace {
constexpr int kPointsPerKill = 100;
constexpr float kFlyerBlastReach = 150.0f;
} // namespace

int KillMonstersOnCells(MonsterList& monsters, std::span<const GridCell> crossCells, MonsterWorld& world)
{
    int points = 0;
    for (const GridCell& cell : crossCells) {
        // A monster on two cells of the cross is counted once, because Killed() skips it on the
        // second match.
        for (auto& monster : monsters) {
            if (monster->row != cell.row || monster->col != cell.column || monster->Killed())
                continue;
            points += kPointsPerKill;
            monster->Kill();
            world.PlaySoftSound("falling1.wav");
        }
    }
    return points;
}

int KillFlyersNear(FlyerList& flyers, const Vector3& bombPosition, MonsterWorld& world)
{
    int points = 0;
    for (auto& flyer : flyers) {
        // Squared distances are compared, so the reach is 150 x 150 = 22500.
        if (HorizontalDistanceSquared(flyer->motion.position, bombPosition) >= kFlyerBlastReach * kFlyerBlastReach)
            continue;
        points += kPointsPerKill;
        const EffectContext effects = world.Effects();
        effects.singleEffects.push_back(
            CreateSprite(effects.device, effects.sprites, FlyerHitParams(flyer->motion.position)));
        flyer->Kill();
    }
    return points;
}

} // namespace kollo2
