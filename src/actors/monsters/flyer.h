#pragma once
// The flying enemy: it wanders above the maze, chases the hero when it comes
// near, fires fire balls down at it, and trails two exhaust plumes.
#include <array>

#include "actors/monsters/monster_world.h"
#include "render/animated_model.h"
#include "render/effect_group.h"

namespace kollo2 {

class Flyer : public AnimatedModel {
public:
    // The roles of the body's countdowns.
    static constexpr int LyingDead = 1; // blasts set it to 0: the dead flyer leaves at once
    static constexpr int FireCooldown = 2;

    Flyer(MonsterWorld& world, const std::string& modelName, float x, float y, float z);

    void Update(float dt);
    // A blast: dead with nothing left to lie for, so the play update removes it.
    void Kill();
    void ClearFlags();

    // The three dying flags only choose animations; no rule sets them.
    bool wandering = false, chasing = false, dyingBegin = false, dyingFall = false, dyingLand = false, dead = false,
         idle = false;
    float row = 0.0f, col = 0.0f; // the cell given at placement
    float speed = 180.0f;
    int catalogueIndex = 0;
    Vector3 wanderGoal;
    // Their owner positions follow attachments 0 and 1; only "flyer2.mdl" shows them.
    std::array<EffectGroup, 2> exhaustTrails;

private:
    void MoveExhaustTrails(float dt);
    void Chase(float dt, float heroDistanceSquared);
    void Wander(float dt);
    void FireFireBall();
    void Animate();

    MonsterWorld& world_;
};

} // namespace kollo2
