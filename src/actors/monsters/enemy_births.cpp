/*
 * Runs enemy births for monsters and flyers through two templates over BirthLists, whose members
 * are references into the play state's vectors. MaybeStartGlow may add a spawn group on a random
 * spawn cell while the living enemies plus the unfinished groups stay below quota. BringInTheReady
 * turns each group that has reached Ready into one enemy, made from the front of the pending index
 * list, and marks the group Done.
 */
#include "actors/monsters/enemy_births.h"

#include <algorithm>

#include "actors/monsters/enemy_factory.h"
#include "render/effect_group_kinds.h"

namespace kollo2 {

namespace {
constexpr int kBirthChance = 10; // one in ten frames
constexpr float kMonsterBirthHeight = 20.0f;
constexpr float kFlyerBirthHeight = 130.0f;

template <class Enemy>
void MaybeStartGlow(const BirthLists<Enemy>& lists, float height, MonsterWorld& world)
{
    // Groups not yet Done count as enemies on their way, so glows started in earlier frames still
    // count toward the quota. With quota 5, 3 living and 2 glowing, no glow starts.
    const auto coming = std::count_if(lists.births.begin(), lists.births.end(),
                                      [](const EffectGroup& group) { return group.spawnStage != SpawnStage::Done; });
    // An empty spawn cell list returns here, before Random(0, -1) could be called.
    if (static_cast<int>(lists.living.size() + coming) >= lists.quota || lists.spawnCells.empty())
        return;
    if (world.Random(0, kBirthChance - 1) != 1)
        return;
    const GridCell cell = lists.spawnCells[world.Random(0, static_cast<int>(lists.spawnCells.size()) - 1)];
    lists.births.push_back(CreateSpawnGroup(world.Effects(), CellCentre(cell.row, cell.column, height)));
}

// make(entry, index, position) returns the new enemy, or null when the entry makes none.
template <class Enemy, class Entry, class Make>
void BringInTheReady(const BirthLists<Enemy>& lists, const std::vector<Entry>& catalogue, Make make)
{
    for (EffectGroup& group : lists.births) {
        // A Ready group with nothing pending stays Ready and makes an enemy in a later frame, once
        // an index is queued.
        if (group.spawnStage != SpawnStage::Ready || lists.pending.empty())
            continue;
        const int index = lists.pending.front();
        // An index the catalogue no longer has is dropped like one that makes nothing.
        if (index >= 0 && index < static_cast<int>(catalogue.size()))
            if (auto enemy = make(catalogue[static_cast<size_t>(index)], index, group.spawnPosition))
                lists.living.push_back(std::move(enemy));
        // The index is removed even when no enemy was made, so an entry that makes nothing is not
        // tried again. Taking from the front keeps first-in, first-out order.
        lists.pending.erase(lists.pending.begin());
        group.spawnStage = SpawnStage::Done;
    }
}
} // namespace

void MonsterBirths(BirthLists<Monster> lists, const std::vector<MonsterDescription>& catalogue, MonsterWorld& world)
{
    MaybeStartGlow(lists, kMonsterBirthHeight, world);
    BringInTheReady(lists, catalogue, [&](const MonsterDescription& entry, int index, const Vector3& at) {
        // Only x and z of the glow are used; the monster's height comes from its catalogue entry,
        // not from the 20-unit glow height.
        return CreateMonster(world, entry, index, at.x, at.z);
    });
}

void FlyerBirths(BirthLists<Flyer> lists, const std::vector<FlyerDescription>& catalogue, MonsterWorld& world)
{
    MaybeStartGlow(lists, kFlyerBirthHeight, world);
    BringInTheReady(lists, catalogue, [&](const FlyerDescription& entry, int index, const Vector3& at) {
        // The flyer takes the whole glow position, including the 130-unit height.
        return CreateFlyer(world, entry, index, at);
    });
}

} // namespace kollo2
