#pragma once
// The effects drawn over the finished scene: the blocks' own effects, the
// single effects and projectiles, the effect groups, the jet flames, a flare
// on every flying fragment of debris, the bombs' sparks and the smoke, the
// last sorted so that nearer puffs cover farther ones.
#include "game/play_scene_view.h"
#include "render/texture_cache.h"

namespace kollo2 {

// Farthest from the eye first; puffs at the same distance keep their order.
void SortFarthestFirst(std::span<SpriteEffect> effects, const Vector3& eye);

void DrawEffects(const PlaySceneView& scene, Device& device, TextureCaches& textures);

} // namespace kollo2
