#pragma once
// The things the hero picks up: fuel containers placed by the map, bonuses
// that appear on the floor during play, and the timed bonuses running.
#include <string>
#include <vector>

#include "render/xmesh.h"
#include "saves/save_file.h"

namespace kollo2 {

// A bonus lying on the floor; its mesh name is its kind.
struct FloorBonus : XMesh {
    Vector3 targetScale; // it grows from a tenth of this while it spins
    int row = 0;
    int col = 0;
};

struct FuelContainer : XMesh {
    // The countdown that drives the bob.
    static constexpr int Bob = 0;

    Vector3 basePosition; // it bobs up from here
};

// The ids of the timed bonuses.
enum BonusId { Armour = 1, Superspeed = 2, God = 3, Glue = 4, BombaPlus1 = 5, BombaPlus2 = 6 };

// A timed bonus running, with its icon in the column at the right of the view.
struct ActiveBonus {
    int id = 0;
    XMesh icon;
    float time = 0.0f; // seconds left
};

// ActiveBonusIndex when the bonus is not running.
inline constexpr int NoActiveBonus = 9999;

// What a bonus that acts at once gives.
enum class InstantBonus { None, Life, Health, Points, Time };

// One kind of bonus: how often the placement draws it, its size on the
// floor, and what it gives when taken.
struct BonusKind {
    const char* model;
    int base;   // the placement draws 0..(10 x bonuses lying + base - 1) and places on a 1
    float size; // on the floor
    InstantBonus instant;
    int id; // a timed bonus: 1..6; 0 for those that act at once
    float duration;
    float iconSize; // the icon is scaled by a tenth of it
};

// The ten kinds, in the order the placement tries them.
const std::vector<BonusKind>& BonusKinds();
// Null for a model that is no bonus.
const BonusKind* BonusKindOf(const std::string& model);
// The timed kinds, the ones a saved game may hold running.
std::vector<KnownBonus> TimedBonuses();

// Spins the bonus and grows it to its full size.
void AnimateBonus(FloorBonus& bonus, float dt);
// Ticks its countdowns, bobs it up and down over two seconds and turns it.
void AnimateFuel(FuelContainer& container, float dt);

} // namespace kollo2
