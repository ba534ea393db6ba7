#pragma once
// The hero as the actors under test meet it: a plain body on a cell, its
// health, and the hurts it takes.
#include <vector>

#include "core/grid.h"
#include "render/animated_model.h"

namespace kollo2 {

struct FakeHero {
    AnimatedModel hero;
    GridCell heroCell{-1, -1}; // on no cell of the level until a test puts it on one
    int heroHealth = 100;
    int hurtFlag = 0;
    std::vector<int> hurts; // points of every hurt, in order

    void Hurt(int points)
    {
        hurtFlag = 1;
        heroHealth -= points;
        hurts.push_back(points);
    }

    // Puts the hero on a cell's centre at the height the level start gives it.
    void PlaceHero(int row, int col)
    {
        hero.motion.position = CellCentre(row, col, 20.0f);
        heroCell = {row, col};
    }
};

} // namespace kollo2
