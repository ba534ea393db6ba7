#pragma once
// The walking monster: it hunts the hero by breadth-first paths over the grid,
// each one aiming at its own side of the hero, and strikes when close. The
// corridor monster derives from it and overrides the three operations.
#include <array>
#include <cstdint>

#include "actors/monsters/monster_world.h"
#include "render/animated_model.h"

namespace kollo2 {

// What a walking monster is doing. Every rule that changes it sets a new one
// whole.
enum class MonsterState : uint8_t {
    None,      // an idle monster's state at the start of its next update, until the rules choose again
    Moving,    // walking its path toward the hero
    Idle,      // standing: its path ends by the hero, or the hero is down
    Attacking, // the hero is within reach: it turns to it and strikes
    Dead,      // killed, falling ("die_back1")
    Fallen,    // lying after the fall and sinking, until LyingDead runs out
};

class Monster {
public:
    // The path search gives up after this many waves and walks a step toward
    // its waypoint instead.
    static constexpr int MaxWaves = 100;
    // A goal first reached in wave w has mark w + 1 and a path of w + 1
    // entries; w stays below MaxWaves.
    static constexpr int MaxPathLength = MaxWaves;

    // The roles of the body's countdowns.
    static constexpr int LyingDead = 1;   // a fallen monster lies until it runs out
    static constexpr int StrikeTimer = 2; // from the start of an attack to the blow

    Monster(MonsterWorld& world, const std::string& modelName, float x, float y, float z);
    virtual ~Monster() = default;
    Monster(const Monster&) = delete;
    Monster& operator=(const Monster&) = delete;

    virtual void Update(float dt);
    // Called by blasts.
    virtual void Kill();
    // Level start and births call it once the catalogue values are set.
    virtual void ResetSpeed();

    // The goal cell near the hero on the monster's approach side.
    void ChooseTarget();
    // A breadth-first path from the monster's cell to the goal, or the
    // two-entry step toward the waypoint's cell when the goal is out of reach
    // (then it returns false).
    bool FindPath(int goalRow, int goalCol);
    // Walks the path: snaps onto a reached waypoint and takes the next one.
    void FollowPath(float dt);
    void LocateCell();
    // A new state; it also ends the hold of a complete level.
    void SetState(MonsterState next);
    // Standing idle: by its state, or held by a complete level.
    bool Idle() const { return state == MonsterState::Idle || levelCompleteIdle; }
    // Blasts pass over a monster that is dead or fallen.
    bool Killed() const { return state == MonsterState::Dead || state == MonsterState::Fallen; }

    AnimatedModel body;
    int catalogueIndex = 0;
    int row = 0, col = 0;
    float offsetX = 0.0f, offsetZ = 0.0f;
    // 0 unmarked, the start 1, a cell found in wave w gets w + 1.
    std::array<std::array<uint8_t, GridSize>, GridSize> marks{};
    // Entry 0 is the goal, the last entry the starting cell.
    std::array<GridCell, MaxPathLength> path{};
    int pathLength = 0; // entries still to walk
    float replanTimer = 1.0f;
    Vector3 waypoint;
    int approachSide = 0; // 1..4, from level start
    int goalRow = 0, goalCol = 0;
    int kickPower = 20;
    bool armed = true; // a strike is allowed
    float speed = 0.0f;
    float maxSpeed = 0.0f; // the catalogue's; a walking monster keeps it but never uses it
    MonsterState state = MonsterState::Moving;
    // Set from LevelCompleteFlag at the start of every update: once the level
    // is complete the monster counts as idle whatever its state, until a rule
    // sets a new one.
    bool levelCompleteIdle = false;

protected:
    MonsterWorld& World() { return world_; }
    bool CellIsFree(int cellRow, int cellCol) const;

private:
    void Walk(float dt);
    void ChooseState(float heroDistanceSquared);
    void Strike(float heroDistanceSquared);
    void Animate();
    void TracePathBack(GridCell goal);
    void FallBackToWaypoint();

    MonsterWorld& world_;
    // The search's current and next frontier live here, so planning allocates
    // nothing; wave w reads one and fills the other.
    std::array<std::array<GridCell, GridSize * GridSize>, 2> frontiers_{};
};

} // namespace kollo2
