#pragma once
// One frame of play, drawn between the begin and end of the scene after the
// target is cleared and the view is set from the camera: the clouds under the
// maze, the floor, shadows and marks on it, the characters, bombs, bonuses and
// containers, the blocks, the icons of running bonuses, the effects, and the
// overlay with its icons. Each group is drawn with its own states.
#include "game/play_scene_view.h"
#include "render/bitmap_font.h"
#include "render/screen_scale.h"
#include "render/texture_cache.h"

namespace kollo2 {

void DrawPlayScene(const PlaySceneView& scene, Device& device, TextureCaches& textures, const BitmapFont& font,
                   ScreenScale scale);

} // namespace kollo2
