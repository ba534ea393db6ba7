/*
 * Rolls a monster along corridor centre lines. Each Update moves it along direction at maxSpeed.
 * When the step crosses the centre line of its cell on the moving axis, Update checks the cell
 * ahead and the side cells to decide whether ChooseDirection picks a new heading. ChooseDirection
 * keeps a turn over going straight and going straight over going back, faces the model the new way
 * and snaps the monster to the cell centre. TouchHero then hurts a hero within 60 units.
 * previousPosition keeps the last position for the crossing test.
 */
#include "actors/monsters/corridor_monster.h"

#include <algorithm>

namespace kollo2 {

namespace {
constexpr float kTouchReach = 60.0f;
constexpr int kTurnChance = 10; // one in ten at a side opening

// Whether the step from before to after reached or passed the centre line. A
// step ending exactly on it counts (with a fixed frame time that happens on
// every cell, and the monster would roll on into a wall); the step leaving it
// again does not.
bool Crossed(float before, float after, float centre)
{
    // With centre 100, a step from 95 to 100 counts. The next step, from 100 to 105, does not,
    // because before is no longer below the centre.
    return (before < centre && centre <= after) || (after <= centre && centre < before);
}
} // namespace

CorridorMonster::CorridorMonster(MonsterWorld& world, const std::string& modelName, float x, float y, float z)
    : Monster(world, modelName, x, y, z)
{
    previousPosition = body.motion.position;
    // The speed is cut by up to 99/2000 (about 5%). A draw of 50 gives 150 x 0.975 = 146.25.
    maxSpeed = 150.0f * (1.0f - static_cast<float>(world.Random(0, 99)) / 2000.0f);
}

void CorridorMonster::ResetSpeed() { speed = maxSpeed; }

void CorridorMonster::Kill()
{
    SetState(MonsterState::Fallen);
    // With LyingDead at 0, RemoveTheDead takes the monster out on its next pass.
    body.countdowns[LyingDead].value = 0.0f;
}

void CorridorMonster::Update(float dt)
{
    MotionFrame& m = body.motion;
    m.previousPosition = m.position;
    // Row and column are found before the move, so the crossing test uses the cell the monster was
    // in at the start of the frame.
    LocateCell();
    m.position += direction * (dt * maxSpeed);
    // Each component of direction is -1, 0 or 1, so fx and fz are the grid step per axis. Row
    // follows x and column follows z.
    const int fx = static_cast<int>(direction.x);
    const int fz = static_cast<int>(direction.z);
    if (fx != 0 && Crossed(previousPosition.x, m.position.x, static_cast<float>(row) * CellSize)) {
        // For motion along x, fz is 0, so the cell ahead is (row + fx, col).
        if (!CellIsFree(row + fx, col + fz))
            ChooseDirection();
        // A 1 in 10 draw at a side opening makes it turn. This can run just after a blocked-ahead
        // choice, which picks again.
        if ((CellIsFree(row, col - 1) || CellIsFree(row, col + 1)) && World().Random(0, kTurnChance - 1) == 1)
            ChooseDirection();
    }
    if (fz != 0 && Crossed(previousPosition.z, m.position.z, static_cast<float>(col) * CellSize)) {
        if (!CellIsFree(row, col + fz))
            ChooseDirection();
        if ((CellIsFree(row + 1, col) || CellIsFree(row - 1, col)) && World().Random(0, kTurnChance - 1) == 1)
            ChooseDirection();
    }
    // A zero direction comes from the start or from a cell with no free neighbour. It retries
    // every frame until a way opens.
    if (direction == Vector3{})
        ChooseDirection();
    TouchHero();
    previousPosition = m.position;
}

void CorridorMonster::ChooseDirection()
{
    struct Exit {
        GridCell step;
        Vector3 direction;
    };
    // Each step is (row, column) and matches a direction in (x, z): a column step moves along z, a
    // row step along x.
    static constexpr Exit kExits[] = {
        {{0, 1}, {0, 0, 1}}, {{0, -1}, {0, 0, -1}}, {{1, 0}, {1, 0, 0}}, {{-1, 0}, {-1, 0, 0}}};
    Vector3 candidates[4];
    int count = 0;
    for (const Exit& exit : kExits)
        if (CellIsFree(row + exit.step.row, col + exit.step.column))
            candidates[count++] = exit.direction;
    auto drop = [&](const Vector3& unwanted) {
        for (int i = 0; i < count; ++i) {
            if (candidates[i] == unwanted) {
                std::copy(candidates + i + 1, candidates + count, candidates + i);
                --count;
                return;
            }
        }
    };
    // The reverse is dropped first, and only while another exit remains, so a dead end keeps it.
    // Straight ahead is dropped next. A corridor with one side opening goes from {ahead, back,
    // side} to {side}. A plain corridor keeps {ahead}.
    if (count > 1)
        drop(-direction);
    if (count > 1)
        drop(direction);
    // With no free neighbour, direction stays zero and Update calls this again next frame.
    direction = {};
    MotionFrame& m = body.motion;
    if (count > 0) {
        direction = candidates[World().Random(0, count - 1)];
        for (int twice = 0; twice < 2; ++twice) {
            m.TurnToward(m.secondAxis, m.position + Vector3{0.1f, 1.0f, 0.1f});
            m.TurnToward(m.firstAxis, m.position + direction + Vector3{0.1f, 0.1f, 0.1f});
        }
        // Snapping to the centre, with y kept, means the next crossing is measured from the exact
        // centre line.
        m.position = CellCentre(row, col, m.position.y);
    }
    // Resetting previousPosition to the snapped point means the centre just reached does not count
    // as crossed again.
    previousPosition = m.position;
}

void CorridorMonster::TouchHero()
{
    const AnimatedModel& hero = World().Hero();
    // The god bonus does not help against a touch.
    if (World().HeroHealth() > 0 && !ReturnGuardHolds(hero) &&
        HorizontalDistanceSquared(hero.motion.position, body.motion.position) < kTouchReach * kTouchReach &&
        hero.sequenceName != "pain1")
        World().HurtHero(kickPower);
}

} // namespace kollo2
