#pragma once
// Kollo, the hero: runs along the lanes of the grid under the arrow keys,
// lays bombs with the space bar, takes hurt, falls in slow motion when its
// health runs out, loses a life and comes back guarded.
#include <string>

#include "actors/hero/hero_world.h"
#include "render/animated_model.h"

namespace kollo2 {

class PlayerCharacter : public AnimatedModel {
public:
    // The roles of the body's countdowns.
    static constexpr int BombCooldown = 0;
    static constexpr int Dying = 1;
    static constexpr int ReturnGuard = 2;

    explicit PlayerCharacter(HeroWorld& world) : world_(world) {}

    // Loads the model and places the hero, fresh and healthy.
    void Create(Device& device, ModelCache& cache, TextureCache& modelTextures, const std::string& name, float x,
                float y, float z);

    // Row and column of the cell nearest the position, and the offsets from its centre.
    void LocateCell();
    // Puts the hero on a cell's centre as if it had run there.
    void PutOnCell(int cellRow, int cellCol);
    void UpdatePlayer(float dt);
    // A blow of that many points, felt in the next update. A hero already
    // falling or out of health feels none: a second blow would start the fall
    // again and cost a second life.
    void Hurt(int points);

    // Monsters and blocks leave it alone while the guard blinks after a return.
    bool Guarded() const;
    bool DyingCountdownRunning() const { return countdowns[Dying].value > 0.0f; }

    int row = 0;
    int col = 0;
    float offsetX = 0.0f; // x minus the cell centre's x
    float offsetZ = 0.0f;
    int health = 100; // below 1 is a fatal hit
    bool hurt = false; // set by Hurt, cleared by the update that feels it
    float runSpeed = 260.0f;

private:
    void StartFall();
    void HoldFallenPose();
    void Control(float dt);
    void Run(int rowStep, int colStep, float dt);
    void Animate(bool anyArrow);
    void TakeHurt();
    void ReturnToLife();

    HeroWorld& world_;
};

// What monsters, traps and fire balls read off the hero's body.
// The hero is dying while its dying countdown runs.
inline bool HeroDying(const AnimatedModel& hero) { return hero.countdowns[PlayerCharacter::Dying].value > 0.0f; }

// The return guard holds while its value is above 0 or repeats remain; the
// hero blinks and monsters, traps and fire balls spare it.
inline bool ReturnGuardHolds(const AnimatedModel& hero)
{
    const Countdown& guard = hero.countdowns[PlayerCharacter::ReturnGuard];
    return guard.value != 0.0f || guard.repeats != 0;
}

} // namespace kollo2
