#pragma once
// Builds the map of one level from its number: a maze on a lattice of cells
// whose openness, crates, enemies, fuel containers and traps follow the
// difficulty curve of the game (see DesignFor).
#include <cstdint>

#include "level_rules.h"

struct LevelDesign {
    double openness;       // share of maze walls removed (1 = open field of pillars)
    double crateShare;     // share of open passages and rooms filled with crates
    int fuelContainers;
    int enclosedFuel;      // containers walled in by crates
    int walkers, rollers, flyers;
    int guns, sliders, risers, fireTraps, fireCarts, oilSlicks, pools, glows, braziers;
    bool armouredGuns;     // every second gun cannot be broken
    bool openStart;        // a walker has a way to the start with no crate in it
    int walkerCode, rollerCode, flyerCode; // first code of each family in play
    int walkerKinds, rollerKinds, flyerKinds; // how many consecutive codes may appear
};

LevelDesign DesignFor(int level);
CodeGrid BuildMap(const LevelDesign& design, std::uint32_t seed);
