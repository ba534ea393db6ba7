#pragma once
// The fixed-function scene programs, one per variant of the fragment states
// in use, and the uniforms that carry the rest of the device state into them.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gl_fixed_state.h"
#include "platform/gl_program.h"
#include "platform/gl_scene_shaders.h"

namespace kollo2 {

class GlSceneProgram {
public:
    // Builds the program for the device's initial states.
    bool Build(const RenderStateArray& states, const StageStateArray& stage, std::string& error);
    // Makes the variant for these states current, building it the first time.
    // True when the current program changed: its uniforms are then unset, and
    // the caller sets them all again after Use().
    bool Select(const RenderStateArray& states, const StageStateArray& stage);
    void Use() const { glUseProgram(current_->program.Name()); }

    void SetTargetSize(int width, int height);
    void SetVertexKind(ShaderVertexKind kind);
    void SetTransforms(const DeviceState& state);
    // Enabled lights in index order, moved into view space; beyond the shader's
    // capacity the highest indices are left out.
    void SetLights(const DeviceState& state);
    void SetMaterial(const Material& material);
    void SetRenderStates(const RenderStateArray& states);

private:
    struct LightUniforms {
        GLint type, diffuse, ambient, position, direction, attenuation, spot;
    };
    struct Variant {
        GlProgram program;
        GLint vertexKind = -1, worldView = -1, projection = -1, normalMatrix = -1;
        GLint screenToNdc = -1, pixelCentreShift = -1;
        GLint lighting = -1, normalizeNormals = -1, globalAmbient = -1;
        GLint materialDiffuse = -1, materialAmbient = -1, materialEmissive = -1;
        GLint lightCount = -1;
        LightUniforms lights[MaxActiveLights] = {};
        GLint fog = -1, fogStartEnd = -1, fogColor = -1, alphaRef = -1;
    };

    static std::unique_ptr<Variant> BuildVariant(const SceneVariant& variant, std::string& error);
    // The variant for these states, built the first time; null with the
    // error when it does not build.
    Variant* Find(const RenderStateArray& states, const StageStateArray& stage, std::string& error);

    std::unordered_map<uint64_t, std::unique_ptr<Variant>> variants_;
    const Variant* current_ = nullptr;
};

} // namespace kollo2
