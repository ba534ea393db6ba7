/*
 * Looks after the enemy lists each frame, outside the enemies' own updates. UpdateEnemies advances
 * and updates each enemy, and SpaceFlyers pushes flyers that are too close apart. RemoveTheDead
 * erases finished enemies and queues their catalogue indices in the pending lists that the birth
 * code takes from.
 */
#include "actors/monsters/enemy_upkeep.h"

namespace kollo2 {

namespace {
constexpr float kFlyerSpacing = 50.0f;

// Removes the enemies that are done lying, keeping the order of the rest.
template <class Enemy, class Done>
void Remove(std::vector<std::unique_ptr<Enemy>>& enemies, std::vector<int>& pending, Done done)
{
    // The index is queued inside the predicate, so indices join the pending list in list order.
    // erase_if keeps the order of the remaining enemies.
    std::erase_if(enemies, [&](const std::unique_ptr<Enemy>& enemy) {
        if (!done(*enemy))
            return false;
        pending.push_back(enemy->catalogueIndex);
        return true;
    });
}
} // namespace

void UpdateEnemies(MonsterList& monsters, FlyerList& flyers, float enemyStep)
{
    for (auto& monster : monsters) {
        // The animation frame advances before Update, so Update sees the new frame.
        monster->body.AdvanceFrame(enemyStep);
        monster->Update(enemyStep);
    }
    for (auto& flyer : flyers) {
        flyer->AdvanceFrame(enemyStep);
        flyer->Update(enemyStep);
    }
}

void SpaceFlyers(FlyerList& flyers)
{
    // Each pair is checked once, with j after i. The earlier flyer is set exactly 50 units from
    // the later one, so from (0, 0) against (30, 0) it moves to (-20, 0). Later pairs use the
    // moved position.
    for (size_t i = 0; i < flyers.size(); ++i) {
        Vector3& moved = flyers[i]->motion.position;
        for (size_t j = i + 1; j < flyers.size(); ++j) {
            const Vector3& kept = flyers[j]->motion.position;
            if (HorizontalDistanceSquared(moved, kept) > kFlyerSpacing * kFlyerSpacing)
                continue;
            const Vector3 away = Normalize({moved.x - kept.x, 0.0f, moved.z - kept.z});
            moved.x = kept.x + away.x * kFlyerSpacing;
            moved.z = kept.z + away.z * kFlyerSpacing;
        }
    }
}

void RemoveTheDead(MonsterList& monsters, FlyerList& flyers, std::vector<int>& pendingMonsters,
                   std::vector<int>& pendingFlyers)
{
    Remove(monsters, pendingMonsters,
           [](const Monster& monster) { return monster.state == MonsterState::Fallen && monster.body.countdowns[Monster::LyingDead].value == 0.0f; });
    Remove(flyers, pendingFlyers, [](const Flyer& flyer) { return flyer.dead && flyer.countdowns[Flyer::LyingDead].value == 0.0f; });
}

} // namespace kollo2
