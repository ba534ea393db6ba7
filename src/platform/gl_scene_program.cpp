#include "platform/gl_scene_program.h"

#include <cmath>

namespace kollo2 {

namespace {
void SetColor3(GLint location, PackedColor c)
{
    glUniform3f(location, ((c >> 16) & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, (c & 0xff) / 255.0f);
}

void SetColor3(GLint location, const ColorValue& c) { glUniform3f(location, c.r, c.g, c.b); }

std::string Indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

bool On(const RenderStateArray& states, RenderState s) { return states[static_cast<size_t>(s)] != 0; }
uint32_t Value(const RenderStateArray& states, RenderState s) { return states[static_cast<size_t>(s)]; }
} // namespace

bool GlSceneProgram::Build(std::string& error)
{
    if (!program_.Build(SceneVertexShader, SceneFragmentShader, error))
        return false;
    const GlProgram& p = program_;
    vertexKind_ = p.Uniform("uVertexKind");
    worldView_ = p.Uniform("uWorldView");
    projection_ = p.Uniform("uProjection");
    normalMatrix_ = p.Uniform("uNormalMatrix");
    screenToNdc_ = p.Uniform("uScreenToNdc");
    pixelCentreShift_ = p.Uniform("uPixelCentreShift");
    lighting_ = p.Uniform("uLighting");
    normalizeNormals_ = p.Uniform("uNormalizeNormals");
    globalAmbient_ = p.Uniform("uGlobalAmbient");
    materialDiffuse_ = p.Uniform("uMaterialDiffuse");
    materialAmbient_ = p.Uniform("uMaterialAmbient");
    materialEmissive_ = p.Uniform("uMaterialEmissive");
    lightCount_ = p.Uniform("uLightCount");
    for (int i = 0; i < MaxActiveLights; ++i) {
        lights_[i] = {p.Uniform(Indexed("uLightType", i).c_str()),
                      p.Uniform(Indexed("uLightDiffuse", i).c_str()),
                      p.Uniform(Indexed("uLightAmbient", i).c_str()),
                      p.Uniform(Indexed("uLightPosition", i).c_str()),
                      p.Uniform(Indexed("uLightDirection", i).c_str()),
                      p.Uniform(Indexed("uLightAttenuation", i).c_str()),
                      p.Uniform(Indexed("uLightSpot", i).c_str())};
    }
    fog_ = p.Uniform("uFog");
    fogStartEnd_ = p.Uniform("uFogStartEnd");
    fogColor_ = p.Uniform("uFogColor");
    colorStage_ = p.Uniform("uColorStage");
    alphaStage_ = p.Uniform("uAlphaStage");
    flatShading_ = p.Uniform("uFlatShading");
    alphaTest_ = p.Uniform("uAlphaTest");
    alphaFunc_ = p.Uniform("uAlphaFunc");
    alphaRef_ = p.Uniform("uAlphaRef");
    Use();
    glUniform1i(p.Uniform("uTexture"), 0);
    return true;
}

void GlSceneProgram::SetTargetSize(int width, int height)
{
    glUniform2f(screenToNdc_, 2.0f / width, 2.0f / height);
    // Pixel centres sit on integer coordinates; the shift stops 1/256 pixel
    // short of half a pixel so that an edge through a centre falls on the
    // covered side for left and top edges whatever the rasteriser's tie rule.
    const float shift = 0.5f - 1.0f / 256.0f;
    glUniform2f(pixelCentreShift_, shift * 2.0f / width, shift * 2.0f / height);
}

void GlSceneProgram::SetVertexKind(ShaderVertexKind kind) { glUniform1i(vertexKind_, static_cast<int>(kind)); }

void GlSceneProgram::SetTransforms(const DeviceState& state)
{
    Matrix4 worldView = state.world * state.view;
    glUniformMatrix4fv(worldView_, 1, GL_FALSE, &worldView.m[0][0]);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, &state.projection.m[0][0]);
    Matrix4 normal = Transpose(Inverse(worldView));
    float normal3[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            normal3[r * 3 + c] = normal.m[r][c];
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, normal3);
}

void GlSceneProgram::SetLights(const DeviceState& state)
{
    int count = 0;
    for (const LightSlot& slot : state.lights) {
        if (!slot.set || !slot.enabled)
            continue;
        const Light& light = slot.light;
        if (count == MaxActiveLights)
            break;
        const LightUniforms& u = lights_[count++];
        glUniform1i(u.type, static_cast<int>(light.type));
        SetColor3(u.diffuse, light.diffuse);
        SetColor3(u.ambient, light.ambient);
        Vector3 position = state.view.TransformCoord(light.position);
        Vector3 direction = state.view.TransformNormal(light.direction);
        float length = direction.Length();
        if (length > 0.0f)
            direction = direction * (1.0f / length);
        glUniform3f(u.position, position.x, position.y, position.z);
        glUniform3f(u.direction, direction.x, direction.y, direction.z);
        glUniform4f(u.attenuation, light.attenuation0, light.attenuation1, light.attenuation2, light.range);
        glUniform3f(u.spot, std::cos(light.theta * 0.5f), std::cos(light.phi * 0.5f), light.falloff);
    }
    glUniform1i(lightCount_, count);
}

void GlSceneProgram::SetMaterial(const Material& material)
{
    const ColorValue& d = material.diffuse;
    glUniform4f(materialDiffuse_, d.r, d.g, d.b, d.a);
    SetColor3(materialAmbient_, material.ambient);
    SetColor3(materialEmissive_, material.emissive);
}

void GlSceneProgram::SetRenderStates(const RenderStateArray& states)
{
    glUniform1i(lighting_, On(states, RenderState::Lighting));
    glUniform1i(normalizeNormals_, On(states, RenderState::NormalizeNormals));
    SetColor3(globalAmbient_, Value(states, RenderState::Ambient));
    bool fog = On(states, RenderState::FogEnable)
               && Value(states, RenderState::FogTableMode) == static_cast<uint32_t>(FogMode::None)
               && Value(states, RenderState::FogVertexMode) == static_cast<uint32_t>(FogMode::Linear);
    glUniform1i(fog_, fog);
    glUniform2f(fogStartEnd_, StateFloat(Value(states, RenderState::FogStart)),
                StateFloat(Value(states, RenderState::FogEnd)));
    SetColor3(fogColor_, Value(states, RenderState::FogColor));
    glUniform1i(flatShading_, Value(states, RenderState::ShadeMode) == static_cast<uint32_t>(ShadeMode::Flat));
    glUniform1i(alphaTest_, On(states, RenderState::AlphaTestEnable));
    glUniform1i(alphaFunc_, static_cast<int>(Value(states, RenderState::AlphaFunc)));
    glUniform1i(alphaRef_, static_cast<int>(Value(states, RenderState::AlphaRef) & 0xff));
}

void GlSceneProgram::SetStage(const StageStateArray& stage)
{
    auto get = [&stage](TextureStageState s) { return static_cast<int>(stage[static_cast<size_t>(s)]); };
    glUniform3i(colorStage_, get(TextureStageState::ColorOp), get(TextureStageState::ColorArg1),
                get(TextureStageState::ColorArg2));
    glUniform3i(alphaStage_, get(TextureStageState::AlphaOp), get(TextureStageState::AlphaArg1),
                get(TextureStageState::AlphaArg2));
}

} // namespace kollo2
