#pragma once
// Soft dark blobs on the floor under everything that moves or floats, so the
// eye can tell where a character stands from the slanted camera.
#include "game/play_scene_view.h"
#include "render/texture_cache.h"

namespace kollo2 {

// Under the hero's feet: its model stands 70 above the floor it runs on.
constexpr float HeroShadowDrop = 70.0f;
// Monsters, flyers and containers cast theirs onto the floor at this height.
constexpr float FloorShadowHeight = -50.0f;

// Moves the sprite to the point and turns it to lie flat there.
void LayShadowAt(SpriteEffect& shadow, const Vector3& at);

// The hero (even while it blinks), every monster still standing whose model
// shows, every flyer (the large blob), every fuel container (the small one).
void DrawBlobShadows(const PlaySceneView& scene, Device& device, TextureCaches& textures);

} // namespace kollo2
