#pragma once
// The blocks one pass of the scene draws, in the order it draws them: those
// whose sphere the view can see, nearest the eye first, so that the depth
// test turns away what lies behind them before it is shaded.
#include <memory>
#include <span>
#include <vector>

#include "core/matrix.h"
#include "game/block_bounds.h"
#include "game/play_scene_view.h"

namespace kollo2 {

enum class BlockGroup { All, StandingOnFloor, NotStandingOnFloor };

// False when a sphere lies wholly outside the view volume of view * projection.
bool SphereInView(const Matrix4& viewProjection, const Vector3& centre, float radius);

// Blocks without a bound (or with no bounds at all) are kept, and stand in
// no group but NotStandingOnFloor and All.
std::vector<Block*> BlocksToDraw(std::span<const std::unique_ptr<Block>> blocks, const BlockBounds* bounds,
                                 const Matrix4& viewProjection, const Vector3& eye, const SceneShortcuts& shortcuts,
                                 BlockGroup group);

} // namespace kollo2
