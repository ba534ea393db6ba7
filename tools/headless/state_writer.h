#pragma once
// What the runner prints about the game: the state line and the grid line.
#include <string>

#include "shell/game_app.h"

namespace kollo2 {

// The runner's own count of frames and their time.
struct RunClock {
    long frame = 0;
    double time = 0.0;
};

std::string StateLine(const GameApp& game, const RunClock& clock);
// {"grid":[[30 cells of row 0],...,[row 29]]}
std::string GridLine(const GameApp& game);

} // namespace kollo2
