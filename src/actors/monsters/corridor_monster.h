#pragma once
// The rolling monster: it rolls along the corridors like a ball, turns at
// random into side openings, reverses only at dead ends and hurts the hero it
// touches. It never plays anything but its rolling sequence.
#include "actors/monsters/monster.h"

namespace kollo2 {

class CorridorMonster : public Monster {
public:
    CorridorMonster(MonsterWorld& world, const std::string& modelName, float x, float y, float z);

    void Update(float dt) override;
    // Fallen with nothing left to lie for: the play update removes it at once.
    void Kill() override;
    void ResetSpeed() override;

    // Prefers a turn, goes straight only when it cannot turn, reverses only at
    // a dead end; faces the new direction and settles on the cell centre.
    void ChooseDirection();
    void TouchHero();

    Vector3 previousPosition; // its own, kept apart from the body's
    Vector3 direction;        // (0, 0, +-1), (+-1, 0, 0) or zero
};

} // namespace kollo2
