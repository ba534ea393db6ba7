#pragma once

namespace kollo2 {

// What the frame runs: the play update and scene, or the menu screens.
enum GameModeValue { ModePlay = 0, ModeMenu = 1 };

} // namespace kollo2
