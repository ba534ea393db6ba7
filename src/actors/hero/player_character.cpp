/*
 * Drives the hero one frame at a time from UpdatePlayer: it starts a pending fall, advances the
 * model, reads the arrow keys and space bar through HeroWorld, feels a blow left by Hurt, revives
 * the hero once the dying countdown ends, and collects pickups. The countdowns carry state between
 * frames: Dying runs while the hero falls, ReturnGuard after a revival, and BombCooldown between
 * bombs.
 */
#include "actors/hero/player_character.h"

#include <array>
#include <cmath>

#include "platform/virtual_keys.h"
#include "render/texture_cache.h"

namespace kollo2 {

namespace {
// The float the cell of a coordinate is found with.
constexpr float kInverseCellSize = 1.0f / 70.0f;
constexpr float kTurnRate = 15.0f;
constexpr float kLanePull = 10.0f;
constexpr float kLaneSlack = 2.0f;

// The arrow keys in the order they are asked: the first one held wins.
struct Lane {
    int key;
    const char* label;
    // Where the hero turns to face; the small parts keep the turn away from
    // exactly opposite vectors.
    Vector3 facing;
    int rowStep, colStep;
};

// Left and Right step the column (z), Up and Down the row (x); with several arrows held, Left wins
// over Right, Up and Down.
constexpr std::array<Lane, 4> kLanes = {{
    {Vk::Left, "run_left", {0.01f, 0.01f, -1.01f}, 0, -1},
    {Vk::Right, "run_right", {0.01f, 0.01f, 1.01f}, 0, 1},
    {Vk::Up, "run_up", {-1.01f, 0.01f, 0.01f}, -1, 0},
    {Vk::Down, "run_down", {1.01f, 0.01f, 0.01f}, 1, 0},
}};

int CellIndexOf(float coordinate)
{
    // The cast truncates, and the remainder decides the rounding: a coordinate 1.6 cells along
    // gives index 1 and a remainder of 0.6 cells, more than half, so cell 2.
    int index = static_cast<int>(coordinate * kInverseCellSize);
    return coordinate - static_cast<float>(index) * CellSize > CellSize / 2.0f ? index + 1 : index;
}

bool IsIdleSequence(const std::string& name)
{
    return name == "idle1" || name == "idle2" || name == "idle3" || name == "idle4";
}
} // namespace

void PlayerCharacter::Create(Device& device, ModelCache& cache, TextureCache& modelTextures,
                             const std::string& name, float x, float y, float z)
{
    Initialise(device, cache, modelTextures, name, x, y, z);
    runSpeed = 260.0f;
    health = 100;
    hurt = false;
}

void PlayerCharacter::LocateCell()
{
    row = CellIndexOf(motion.position.x);
    col = CellIndexOf(motion.position.z);
    offsetX = motion.position.x - static_cast<float>(row) * CellSize;
    offsetZ = motion.position.z - static_cast<float>(col) * CellSize;
}

void PlayerCharacter::PutOnCell(int cellRow, int cellCol)
{
    motion.position.x = static_cast<float>(cellRow) * CellSize;
    motion.position.z = static_cast<float>(cellCol) * CellSize;
    motion.previousPosition = motion.position;
    LocateCell();
}

bool PlayerCharacter::Guarded() const
{
    return countdowns[ReturnGuard].value > 0.0f || countdowns[ReturnGuard].repeats > 0;
}

void PlayerCharacter::UpdatePlayer(float dt)
{
    motion.previousPosition = motion.position;
    // A fatal hit last frame: the dying countdown still stands at its start.
    if (countdowns[Dying].value == 5.0f)
        StartFall();
    if (sequenceName == "die_back" && wrapped)
        HoldFallenPose();
    UpdateModel(dt);
    if (world_.LevelComplete() && sequenceName != "idle1")
        SelectSequence("idle1");
    // Control runs only while the dying countdown stands at 0, so a falling hero neither runs nor
    // lays bombs; it comes after the fall checks and before TakeHurt, which may start that
    // countdown for the next frame.
    if (world_.Lives() > 0 && !world_.LevelComplete() && countdowns[Dying].value == 0.0f)
        Control(dt);
    if (hurt)
        TakeHurt();
    ReturnToLife();
    world_.CollectPickups(*this);
}

void PlayerCharacter::Hurt(int points)
{
    if (health < 1 || DyingCountdownRunning())
        return;
    hurt = true;
    health -= points;
}

void PlayerCharacter::StartFall()
{
    // The world runs at a fifth of its speed while the hero falls, until HoldFallenPose sets it
    // back to 1.
    world_.SetWorldSpeed(0.2f);
    stateLabel = "die";
    SelectSequence("die_back");
    int livesLeft = world_.LoseLife();
    health = 0;
    if (livesLeft == 0)
        world_.StartGameOverDelay();
}

void PlayerCharacter::HoldFallenPose()
{
    SelectSequence("die_back");
    frame = previousFrame;
    world_.SetWorldSpeed(1.0f);
}

void PlayerCharacter::Control(float dt)
{
    world_.SetWorldSpeed(1.0f);
    LocateCell();
    const Vector3 up{0.0f, 10.0f, 0.0f};
    motion.TurnToward(motion.secondAxis, motion.position + up);

    const Lane* held = nullptr;
    for (const Lane& lane : kLanes) {
        if (world_.KeyDown(lane.key)) {
            held = &lane;
            break;
        }
    }
    if (held && !world_.IsSoundBusy("walk.wav"))
        world_.PlaySoftEffect("walk.wav");
    if (held) {
        stateLabel = held->label;
        motion.TurnToward(motion.secondAxis, motion.position + up);
        const Vector3 f = motion.firstAxis;
        // The look point moves a fraction dt times kTurnRate of the way from the current facing
        // toward the lane's: at dt 0.02 that is 0.3 of the gap each frame.
        motion.TurnToward(f, motion.position + f + (held->facing - f) * dt * kTurnRate);
        Run(held->rowStep, held->colStep, dt);
    }
    Animate(held != nullptr);
    if (countdowns[BombCooldown].value <= 0.0f && world_.KeyDown(Vk::Space)) {
        world_.PlaceBomb(*this);
        countdowns[BombCooldown].Start(0.5f, 0.0f);
        world_.PlayEffect("put_bomb.wav");
    }
}

void PlayerCharacter::Run(int rowStep, int colStep, float dt)
{
    const int nextRow = row + rowStep;
    const int nextCol = col + colStep;
    // Back to the middle of its own cell is always allowed; across into the
    // next cell only when that cell is free. Nothing lies beyond the grid.
    const bool nextFree = InsideGrid(nextRow, nextCol) && world_.Grid()[nextRow][nextCol] == 0;
    const bool alongRows = rowStep != 0;
    // The offset is signed in the direction of travel, so a negative value means the cell's centre
    // is still ahead: running right with offsetZ -10 moves on even toward a taken cell, while
    // offsetZ 3 stops there.
    const float offsetAlong = alongRows ? offsetX * static_cast<float>(rowStep) : offsetZ * static_cast<float>(colStep);
    if (nextFree || offsetAlong < 0.0f) {
        motion.position.x += static_cast<float>(rowStep) * runSpeed * dt;
        motion.position.z += static_cast<float>(colStep) * runSpeed * dt;
    }
    // Drawn back to the middle of the lane on the other axis.
    float& across = alongRows ? motion.position.z : motion.position.x;
    const float offsetAcross = alongRows ? offsetZ : offsetX;
    // The pull grows with the whole units off the lane and is skipped within kLaneSlack: with
    // offsetAcross 12.7 and dt 0.02 it is 12 times 10 times 0.02, or 2.4 units toward the middle.
    // The offsets are those LocateCell took before this frame's run.
    const float pull = std::fabs(std::trunc(offsetAcross)) * kLanePull * dt;
    if (offsetAcross < -kLaneSlack)
        across += pull;
    if (offsetAcross > kLaneSlack)
        across -= pull;
}

void PlayerCharacter::Animate(bool anyArrow)
{
    // A pain sequence plays to its end before running or idling can replace it.
    if (sequenceName == "pain1" && !wrapped)
        return;
    if (anyArrow && sequenceName != "run1")
        SelectSequence("run1");
    if (!anyArrow && !IsIdleSequence(sequenceName))
        SelectSequence("idle1");
    if (!anyArrow && wrapped && IsIdleSequence(sequenceName)) {
        SelectSequence("idle1");
        // Of the 50 values, 0 to 1 pick idle4, 2 to 4 idle3, 5 to 9 idle2, and the other 40 keep
        // idle1.
        int r = world_.Random(0, 49);
        if (r <= 1)
            SelectSequence("idle4");
        else if (r <= 4)
            SelectSequence("idle3");
        else if (r <= 9)
            SelectSequence("idle2");
    }
}

void PlayerCharacter::TakeHurt()
{
    SelectSequence("pain1");
    if (stateLabel != "die")
        stateLabel = "pain";
    // A fatal blow starts the five-second dying countdown; the next update sees it at exactly 5.0
    // before the model advances and calls StartFall.
    if (health < 1) {
        countdowns[Dying].Start(5.0f, 0.0f);
        world_.PlayEffect("death2.wav");
    }
    hurt = false;
    world_.PlayEffect(world_.Random(0, 1) == 0 ? "pain1.wav" : "pain2.wav");
}

void PlayerCharacter::ReturnToLife()
{
    // Runs once the dying countdown has reached 0 with lives left; with no lives left the hero
    // stays down. Setting health to 100 keeps it from firing again.
    if (world_.Lives() > 0 && countdowns[Dying].value == 0.0f && health < 1) {
        health = 100;
        countdowns[ReturnGuard].Start(0.2f, 10.0f);
        SelectSequence("idle1");
        stateLabel = "idle";
    }
}

} // namespace kollo2
