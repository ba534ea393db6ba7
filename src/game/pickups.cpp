// Fuel containers and bonuses: placing them, and what the hero gets when it
// takes them.
#include "core/random.h"
#include "game/play_state.h"
#include "render/effect_catalogue.h"
#include "render/mesh_cache.h"

namespace kollo2 {

namespace {
// Truncating a coordinate times this gives its cell: x = 155 gives 155 / 70 ≈ 2.2, so row 2.
constexpr float kInverseCellSize = 1.0f / 70.0f;
constexpr float kReachSquared = 625.0f; // the hero takes what lies closer than 25
// The period each HUD pulse timer is started with when a pick-up changes the figure it marks.
constexpr float kPulse = 0.5f;
constexpr float kExtraTime = 10.0f; // a timed bonus taken again runs this much longer

// Only x and z count, so height is ignored; the test is strict, so dx = 15 and dz = 20 give 225 +
// 400 = 625, which is not in reach.
bool WithinReach(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz < kReachSquared;
}
} // namespace

void PlayState::PlaceBonus(const std::string& model, float size, float x, float y, float z)
{
    FloorBonus& bonus = FloorBonuses.emplace_back();
    AttachMesh(host_.GetDevice(), host_.Meshes(), bonus, model);
    bonus.targetScale = {size, size, size};
    // The bonus starts at a tenth of its full size: size 2 gives a starting scale of 0.2.
    bonus.scale = bonus.targetScale * 0.1f;
    bonus.motion.position = {x, y, z};
    // Row comes from x and col from z; IsFreeForBonus compares these to keep one bonus per cell.
    bonus.row = static_cast<int>(x * kInverseCellSize);
    bonus.col = static_cast<int>(z * kInverseCellSize);
}

bool PlayState::PlaceBonusOnCell(const std::string& model, int row, int col)
{
    const BonusKind* kind = BonusKindOf(model);
    if (!kind)
        return false;
    const Vector3 at = CellCentre(row, col);
    // The kind's own model name is placed, not the argument.
    PlaceBonus(kind->model, kind->size, at.x, at.y, at.z);
    return true;
}

bool PlayState::IsFreeForBonus(int row, int col) const
{
    // There is no bounds check: row and col must lie inside LevelGrid, and a cell holding 1 takes
    // no bonus.
    if (LevelGrid[row][col] == 1)
        return false;
    for (const FloorBonus& bonus : FloorBonuses)
        if (bonus.row == row && bonus.col == col)
            return false;
    return true;
}

void PlayState::PlaceRandomBonus()
{
    // Never on the border rows and columns.
    const int row = 1 + GameRandom::Range(0, 27);
    const int col = 1 + GameRandom::Range(0, 27);
    for (const BonusKind& kind : BonusKinds()) {
        // This is counted for each kind, so a bonus placed by an earlier kind makes the later
        // draws in the same tick rarer: base 20 with 3 lying draws from 0..49.
        const int lying = static_cast<int>(FloorBonuses.size());
        // Every kind draws, placed or not: each bonus lying makes every kind rarer.
        const bool drawn = GameRandom::Range(0, 10 * lying + kind.base - 1) == 1;
        if (drawn && IsFreeForBonus(row, col)) {
            const Vector3 at = CellCentre(row, col);
            PlaceBonus(kind.model, kind.size, at.x, at.y, at.z);
        }
    }
}

void PlayState::StartFuelContainer(FuelContainer& container, const std::string& model)
{
    AttachMesh(host_.GetDevice(), host_.Meshes(), container, model);
    container.countdowns[FuelContainer::Bob].Start(2.0f, Countdown::Endless);
}

void PlayState::CollectPickups(PlayerCharacter& hero)
{
    const Vector3 at = hero.motion.position;
    // i advances only past a container out of reach; after an erase, the next container has slid
    // into slot i.
    for (size_t i = 0; i < FuelContainers.size();) {
        const FuelContainer& container = FuelContainers[i];
        if (!WithinReach(at, container.motion.position)) {
            ++i;
            continue;
        }
        PlayEffect("take_crystal.wav");
        Score += 50.0f;
        EffectList.push_back(MakeSprite(FuelPickupParams(container.motion.position)));
        // The container reference is dangling after this erase, so every use of it comes before.
        FuelContainers.erase(FuelContainers.begin() + static_cast<long>(i));
        GameTimers[FuelPulse].Start(kPulse, 0.0f);
        // Only taking the last container starts the 4 s level-complete delay.
        if (FuelContainers.empty()) {
            GameTimers[LevelCompleteDelay].Start(4.0f, 0.0f);
            LevelCompleteFlag = true;
        }
    }
    for (size_t i = 0; i < FloorBonuses.size();) {
        if (!WithinReach(at, FloorBonuses[i].motion.position)) {
            ++i;
            continue;
        }
        TakeBonus(hero, FloorBonuses[i]);
        FloorBonuses.erase(FloorBonuses.begin() + static_cast<long>(i));
        // Health is clamped after each bonus: 80 health plus a health bonus's 50 is cut from 130
        // to 100.
        if (hero.health > 100)
            hero.health = 100;
    }
}

// A name that is no bonus kind gives nothing, yet still plays the sound and shows the sprite.
void PlayState::TakeBonus(PlayerCharacter& hero, const FloorBonus& bonus)
{
    if (const BonusKind* kind = BonusKindOf(bonus.name)) {
        switch (kind->instant) {
        case InstantBonus::Life:
            Lives += 1;
            GameTimers[HeartPulse].Start(kPulse, 0.0f);
            break;
        case InstantBonus::Health:
            hero.health += 50;
            GameTimers[HealthPulse].Start(kPulse, 0.0f);
            break;
        case InstantBonus::Points:
            Score += 500.0f;
            GameTimers[BugsPulse].Start(kPulse, 0.0f);
            break;
        case InstantBonus::Time:
            TimeLeft += 30.0f;
            GameTimers[ClockPulse].Start(kPulse, 0.0f);
            break;
        case InstantBonus::None: {
            const int index = ActiveBonusIndex(kind->id);
            // A timed bonus not yet running starts with its full duration; one already running
            // gets 10 s more, so 3 s left becomes 13.
            if (index == NoActiveBonus)
                AddActiveBonus(kind->id, kind->model, kind->iconSize, kind->duration);
            else
                ActiveBonuses[static_cast<size_t>(index)].time += kExtraTime;
            break;
        }
        }
    }
    PlayEffect("take_bonus.wav");
    EffectList.push_back(MakeSprite(BonusPickupParams(bonus.motion.position)));
}

void PlayState::AddActiveBonus(int id, const std::string& model, float iconSize, float duration)
{
    ActiveBonus& bonus = ActiveBonuses.emplace_back();
    AttachMesh(host_.GetDevice(), host_.Meshes(), bonus.icon, model);
    // An icon size of 5 gives a scale of 0.5.
    const float scale = 0.1f * iconSize;
    bonus.icon.scale = {scale, scale, scale};
    bonus.time = duration;
    bonus.id = id;
}

// Linear search that returns the first running bonus with the id.
int PlayState::ActiveBonusIndex(int id) const
{
    for (size_t i = 0; i < ActiveBonuses.size(); ++i)
        if (ActiveBonuses[i].id == id)
            return static_cast<int>(i);
    return NoActiveBonus;
}

} // namespace kollo2
