#pragma once
// Small hand-drawn scenes for the automated player's tests, and a plain walk
// of the hero under the player's keys.
#include <string>
#include <vector>

#include "autoplay/held_keys.h"
#include "autoplay/play_snapshot.h"

namespace kollo2 {

// Rows of characters from cell (0, 0); everything not drawn is wall.
// '#' wall, 'x' crate (breakable), 'o' pillar (stops blasts, never breaks),
// '^' spikes biting all the time, '.' floor, 'H' the hero, 'F' a fuel container, 'b' a bonus,
// 'M' a monster standing, 'f' a flyer hovering over the floor,
// '0'..'9' a bomb on the floor with a fuse of 0.2 s per digit ('9' is 1.8 s).
PlaySnapshot Scene(const std::vector<std::string>& rows);

// One frame of the hero running under the keys on the scene's lanes, with
// the game's lane rules (first arrow of left, right, up, down; a step into
// the next cell only when it is free or back toward the centre). A held space
// bar lays a bomb of 2 s. Fuses tick; a burst kills a hero on its cross.
struct SceneWalk {
    PlaySnapshot seen;
    bool heroKilled = false;
    void Frame(const HeldKeys& keys, float dt = 1.0f / 60.0f);
};

} // namespace kollo2
