#pragma once
// The fixed-function scene program and the uniforms that carry device state
// into it.
#include <string>

#include "platform/gl_fixed_state.h"
#include "platform/gl_program.h"
#include "platform/gl_scene_shaders.h"

namespace kollo2 {

class GlSceneProgram {
public:
    bool Build(std::string& error);
    void Use() const { glUseProgram(program_.Name()); }

    void SetTargetSize(int width, int height);
    void SetVertexKind(ShaderVertexKind kind);
    void SetTransforms(const DeviceState& state);
    // Enabled lights in index order, moved into view space; beyond the shader's
    // capacity the highest indices are left out.
    void SetLights(const DeviceState& state);
    void SetMaterial(const Material& material);
    void SetRenderStates(const RenderStateArray& states);
    void SetStage(const StageStateArray& stage);

private:
    struct LightUniforms {
        GLint type, diffuse, ambient, position, direction, attenuation, spot;
    };

    GlProgram program_;
    GLint vertexKind_ = -1, worldView_ = -1, projection_ = -1, normalMatrix_ = -1;
    GLint screenToNdc_ = -1, pixelCentreShift_ = -1;
    GLint lighting_ = -1, normalizeNormals_ = -1, globalAmbient_ = -1;
    GLint materialDiffuse_ = -1, materialAmbient_ = -1, materialEmissive_ = -1;
    GLint lightCount_ = -1;
    LightUniforms lights_[MaxActiveLights] = {};
    GLint fog_ = -1, fogStartEnd_ = -1, fogColor_ = -1;
    GLint colorStage_ = -1, alphaStage_ = -1, flatShading_ = -1;
    GLint alphaTest_ = -1, alphaFunc_ = -1, alphaRef_ = -1;
};

} // namespace kollo2
