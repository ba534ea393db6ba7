/*
 * Builds and caches scene shader variants, one for each combination of states that SceneVariantOf
 * tells apart, and writes per-draw uniforms into the current one. Find builds a variant on first
 * use and stores it under its key. Build and Select choose current_, and the Set methods send
 * target size, transforms, lights, material and render states to current_'s cached uniform
 * locations. glUniform writes to whichever program is in use, so these setters affect current_
 * only while it is that program.
 */
#include "platform/gl_scene_program.h"

#include <cmath>

#include "platform/fatal_error.h"

namespace kollo2 {

namespace {
void SetColor3(GLint location, PackedColor c)
{
    // The packed colour holds red in bits 16-23, green in bits 8-15 and blue in bits 0-7; the top
    // byte is ignored. For example, 0x00FF8000 gives (1, 128/255, 0).
    glUniform3f(location, ((c >> 16) & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, (c & 0xff) / 255.0f);
}

void SetColor3(GLint location, const ColorValue& c) { glUniform3f(location, c.r, c.g, c.b); }

// Builds array element names such as uLightType[2] for looking up each light's uniforms.
std::string Indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

} // namespace

std::unique_ptr<GlSceneProgram::Variant> GlSceneProgram::BuildVariant(const SceneVariant& variant, std::string& error)
{
    auto v = std::make_unique<Variant>();
    // On failure the caller gets nullptr, with the log in error.
    if (!v->program.Build(SceneVertexShader, SceneFragmentShader(variant).c_str(), error))
        return nullptr;
    const GlProgram& p = v->program;
    // Locations are looked up once per variant. A uniform absent from the linked variant gets -1,
    // which glUniform calls ignore.
    v->vertexKind = p.Uniform("uVertexKind");
    v->worldView = p.Uniform("uWorldView");
    v->projection = p.Uniform("uProjection");
    v->normalMatrix = p.Uniform("uNormalMatrix");
    v->screenToNdc = p.Uniform("uScreenToNdc");
    v->pixelCentreShift = p.Uniform("uPixelCentreShift");
    v->lighting = p.Uniform("uLighting");
    v->normalizeNormals = p.Uniform("uNormalizeNormals");
    v->globalAmbient = p.Uniform("uGlobalAmbient");
    v->materialDiffuse = p.Uniform("uMaterialDiffuse");
    v->materialAmbient = p.Uniform("uMaterialAmbient");
    v->materialEmissive = p.Uniform("uMaterialEmissive");
    v->lightCount = p.Uniform("uLightCount");
    for (int i = 0; i < MaxActiveLights; ++i) {
        v->lights[i] = {p.Uniform(Indexed("uLightType", i).c_str()),
                        p.Uniform(Indexed("uLightDiffuse", i).c_str()),
                        p.Uniform(Indexed("uLightAmbient", i).c_str()),
                        p.Uniform(Indexed("uLightPosition", i).c_str()),
                        p.Uniform(Indexed("uLightDirection", i).c_str()),
                        p.Uniform(Indexed("uLightAttenuation", i).c_str()),
                        p.Uniform(Indexed("uLightSpot", i).c_str())};
    }
    v->fog = p.Uniform("uFog");
    v->fogStartEnd = p.Uniform("uFogStartEnd");
    v->fogColor = p.Uniform("uFogColor");
    v->alphaRef = p.Uniform("uAlphaRef");
    glUseProgram(p.Name());
    // The texture sampler always reads unit 0. The program is made current for this call and stays
    // current afterwards.
    glUniform1i(p.Uniform("uTexture"), 0);
    return v;
}

GlSceneProgram::Variant* GlSceneProgram::Find(const RenderStateArray& states, const StageStateArray& stage,
                                               std::string& error)
{
    const SceneVariant variant = SceneVariantOf(states, stage);
    // A failed build leaves the slot empty, so the next Find for the same key tries again.
    auto& slot = variants_[SceneVariantKey(variant)];
    if (!slot)
        slot = BuildVariant(variant, error);
    return slot.get();
}

bool GlSceneProgram::Build(const RenderStateArray& states, const StageStateArray& stage, std::string& error)
{
    // Build reports a failed variant through its result, whereas Select raises a fatal error box;
    // Build also makes the found variant current with Use.
    current_ = Find(states, stage, error);
    if (!current_)
        return false;
    Use();
    return true;
}

bool GlSceneProgram::Select(const RenderStateArray& states, const StageStateArray& stage)
{
    std::string error;
    const Variant* variant = Find(states, stage, error);
    // Every variant is the same source with other constants: one that does
    // not build is a fault in that source, found at the first draw.
    if (!variant)
        FatalErrorBox("scene program: " + error, "Error");
    // Returns true only when the chosen variant differs from current_. Select itself does not call
    // Use.
    if (variant == current_)
        return false;
    current_ = variant;
    return true;
}

void GlSceneProgram::SetTargetSize(int width, int height)
{
    // 2/width maps the pixel range 0..width onto an NDC span of 2; for width 640 that is 0.003125
    // per pixel.
    glUniform2f(current_->screenToNdc, 2.0f / width, 2.0f / height);
    // Pixel centres sit on integer coordinates; the shift stops 1/256 pixel
    // short of half a pixel so that an edge through a centre falls on the
    // covered side for left and top edges whatever the rasteriser's tie rule.
    const float shift = 0.5f - 1.0f / 256.0f;
    // The shift is converted from pixels to NDC in the same way: for width 640, 0.49609375 pixels
    // becomes about 0.00155.
    glUniform2f(current_->pixelCentreShift, shift * 2.0f / width, shift * 2.0f / height);
}

void GlSceneProgram::SetVertexKind(ShaderVertexKind kind) { glUniform1i(current_->vertexKind, static_cast<int>(kind)); }

void GlSceneProgram::SetTransforms(const DeviceState& state)
{
    Matrix4 worldView = state.world * state.view;
    glUniformMatrix4fv(current_->worldView, 1, GL_FALSE, &worldView.m[0][0]);
    glUniformMatrix4fv(current_->projection, 1, GL_FALSE, &state.projection.m[0][0]);
    // The inverse transpose of world times view keeps normals perpendicular to surfaces under
    // non-uniform scale. Its upper 3x3 is copied in the same row order used for the 4x4 uploads.
    Matrix4 normal = Transpose(Inverse(worldView));
    float normal3[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            normal3[r * 3 + c] = normal.m[r][c];
    glUniformMatrix3fv(current_->normalMatrix, 1, GL_FALSE, normal3);
}

void GlSceneProgram::SetLights(const DeviceState& state)
{
    int count = 0;
    for (const LightSlot& slot : state.lights) {
        // Unset or disabled slots are skipped, so the enabled lights fill the first count entries
        // in slot order. Any beyond MaxActiveLights are dropped.
        if (!slot.set || !slot.enabled)
            continue;
        const Light& light = slot.light;
        if (count == MaxActiveLights)
            break;
        const LightUniforms& u = current_->lights[count++];
        glUniform1i(u.type, static_cast<int>(light.type));
        SetColor3(u.diffuse, light.diffuse);
        SetColor3(u.ambient, light.ambient);
        // Lights are moved into view space: positions as points, directions as vectors, which are
        // then normalised. A zero-length direction is left as it is to avoid dividing by zero.
        Vector3 position = state.view.TransformCoord(light.position);
        Vector3 direction = state.view.TransformNormal(light.direction);
        float length = direction.Length();
        if (length > 0.0f)
            direction = direction * (1.0f / length);
        glUniform3f(u.position, position.x, position.y, position.z);
        glUniform3f(u.direction, direction.x, direction.y, direction.z);
        // The range rides in the fourth component, after the three attenuation factors.
        glUniform4f(u.attenuation, light.attenuation0, light.attenuation1, light.attenuation2, light.range);
        // The cosines of half the inner and outer cone angles come first, then falloff.
        glUniform3f(u.spot, std::cos(light.theta * 0.5f), std::cos(light.phi * 0.5f), light.falloff);
    }
    // The count is the number of entries just filled. Entries past it keep whatever values they
    // held before.
    glUniform1i(current_->lightCount, count);
}

void GlSceneProgram::SetMaterial(const Material& material)
{
    const ColorValue& d = material.diffuse;
    // Diffuse keeps its alpha, while ambient and emissive send colour only.
    glUniform4f(current_->materialDiffuse, d.r, d.g, d.b, d.a);
    SetColor3(current_->materialAmbient, material.ambient);
    SetColor3(current_->materialEmissive, material.emissive);
}

void GlSceneProgram::SetRenderStates(const RenderStateArray& states)
{
    glUniform1i(current_->lighting, StateOn(states, RenderState::Lighting));
    glUniform1i(current_->normalizeNormals, StateOn(states, RenderState::NormalizeNormals));
    // Ambient arrives as a packed colour and is decoded by the packed overload of SetColor3.
    SetColor3(current_->globalAmbient, StateValue(states, RenderState::Ambient));
    glUniform1i(current_->fog, VertexFogOn(states));
    glUniform2f(current_->fogStartEnd, StateFloat(StateValue(states, RenderState::FogStart)),
                StateFloat(StateValue(states, RenderState::FogEnd)));
    SetColor3(current_->fogColor, StateValue(states, RenderState::FogColor));
    // Only the low byte of the alpha reference is kept, giving 0..255.
    glUniform1i(current_->alphaRef, static_cast<int>(StateValue(states, RenderState::AlphaRef) & 0xff));
}

} // namespace kollo2
