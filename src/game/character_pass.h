#pragma once
// The animated characters: the hero, then the monsters, then the flyers.
#include "game/play_scene_view.h"
#include "render/texture_cache.h"

namespace kollo2 {

// The hero's return guard blinks it: countdown 2 of its model runs 0.2 s
// periods, and the hero is hidden for the first 0.075 s of each.
constexpr float HeroHiddenFrom = 0.125f;
bool HeroBlinkedOut(const AnimatedModel& hero);

// Lit and fogged; leaves lighting off.
void DrawCharacters(const PlaySceneView& scene, Device& device, TextureCaches& textures);

} // namespace kollo2
