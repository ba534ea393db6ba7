#pragma once
// What the hero may see and touch of the running game. The play state
// implements it; the hero never sees the rest of the game.
#include <string>

#include "core/grid.h"

namespace kollo2 {

class PlayerCharacter;

class HeroWorld {
public:
    virtual ~HeroWorld() = default;

    // LevelGrid: the hero runs only into cells holding 0.
    virtual const CellGrid& Grid() const = 0;
    // Whether the key (a virtual-key code) is held right now.
    virtual bool KeyDown(int virtualKey) const = 0;
    // LevelCompleteFlag: the last fuel container was taken.
    virtual bool LevelComplete() const = 0;
    virtual void SetWorldSpeed(float speed) = 0;
    virtual int Lives() const = 0;
    // Takes one life; the lives left.
    virtual int LoseLife() = 0;
    // The last life is gone: the game-over screen follows after a pause.
    virtual void StartGameOverDelay() = 0;
    // Plays an effect when sound is on, at the normal or the softer volume.
    virtual void PlayEffect(const std::string& name) = 0;
    virtual void PlaySoftEffect(const std::string& name) = 0;
    virtual bool IsSoundBusy(const std::string& name) = 0;
    // The shared generator: an integer low..high inclusive.
    virtual int Random(int low, int high) = 0;
    // A new bomb on the hero's cell.
    virtual void PlaceBomb(const PlayerCharacter& hero) = 0;
    // Takes the fuel containers and bonuses the hero touches.
    virtual void CollectPickups(PlayerCharacter& hero) = 0;
};

} // namespace kollo2
