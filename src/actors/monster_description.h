#pragma once
// Catalogue entries of "cfg/monsters.txt": one per MonsterN and FlyerN section.
#include <string>

#include "actors/description_file.h"
#include "core/vector3.h"

namespace kollo2 {

struct MonsterDescription {
    std::string model;   // studio model file
    int sightRange = 0;  // read from the file; no behaviour uses it
    int kind = 0;        // 0 Monster, 1 CorridorMonster
    int skin = 0;
    float maxSpeed = 0.0f; // rolling speed of a CorridorMonster
    int kickPower = 0;     // health one strike or touch takes from the hero
    Vector3 offset;        // only y is used: the height the monster stands at

    void Load(DescriptionFile& reader, const std::string& sectionName);
};

struct FlyerDescription {
    std::string model;
    int skin = 0;

    void Load(DescriptionFile& reader, const std::string& sectionName);
};

} // namespace kollo2
