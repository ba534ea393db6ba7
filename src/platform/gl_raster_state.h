#pragma once
// Depth, blending and culling render states, and the stage-0 filter and
// address states, turned into OpenGL state.
#include <GL/gl.h>

#include "platform/gl_fixed_state.h"

namespace kollo2 {

void ApplyRasterStates(const RenderStateArray& states);
void ApplySamplerStates(GLuint sampler, const StageStateArray& stage);

} // namespace kollo2
