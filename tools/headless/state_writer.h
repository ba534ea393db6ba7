#pragma once
// What the runner prints about the game: the state line, the grid line and
// the widgets of the menu screen.
#include <string>
#include <vector>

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
// {"widgets":[{"kind","name","x","y","width","height","visible"},...]} in
// the menus' 1000 by 750 units.
std::string WidgetsLine(const std::vector<ListedWidget>& widgets);
// {"heap_kb":N}: what the runner holds allocated (for soak runs; it is the
// process's, so it is kept out of the state line, which a seed repeats).
std::string MemoryLine();

} // namespace kollo2
