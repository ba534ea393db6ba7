/*
 * Reduces the device's render and texture-stage states to a SceneVariant, packs that into a 64-bit
 * cache key, and generates the GLSL for it. One constant vertex shader serves every variant. Each
 * variant gets its own fragment shader: its stage operations, alpha test, fog and flat shading are
 * written as constants ahead of a fixed body. SceneVariantOf maps states that draw alike to the
 * same variant so they share a key. SceneFragmentShader relies on that normalisation to decide
 * whether the texture is sampled at all.
 */
#include "platform/gl_scene_shaders.h"

namespace kollo2 {

namespace {
// Reads one entry of the stage array by its enum index, as an int to compare with the TextureOp
// and TextureArg values.
int Stage(const StageStateArray& stage, TextureStageState s) { return static_cast<int>(stage[static_cast<size_t>(s)]); }
} // namespace

// All three conditions must hold, so table fog or a non-linear vertex mode leaves the variant
// unfogged even with fog enabled.
bool VertexFogOn(const RenderStateArray& states)
{
    return StateOn(states, RenderState::FogEnable)
           && StateValue(states, RenderState::FogTableMode) == static_cast<uint32_t>(FogMode::None)
           && StateValue(states, RenderState::FogVertexMode) == static_cast<uint32_t>(FogMode::Linear);
}

SceneVariant SceneVariantOf(const RenderStateArray& states, const StageStateArray& stage)
{
    constexpr int Disable = static_cast<int>(TextureOp::Disable), Select1 = static_cast<int>(TextureOp::SelectArg1),
                  Select2 = static_cast<int>(TextureOp::SelectArg2), Texture = static_cast<int>(TextureArg::Texture),
                  Diffuse = static_cast<int>(TextureArg::Diffuse);
    // States that draw alike share a program: at stage 0 the current colour
    // is the diffuse one, and an argument the operation does not read does
    // not matter.
    auto argument = [](int op, int arg, int unreadBy) {
        // Texture survives only when the operation is enabled, actually reads this argument and
        // names the texture; every other case becomes Diffuse. For example, under SelectArg2 a
        // ColorArg1 of Texture still maps to Diffuse, because the first argument is never read.
        return op != Disable && op != unreadBy && arg == Texture ? Texture : Diffuse;
    };
    auto operation = [&](TextureStageState op, TextureStageState arg1, TextureStageState arg2, int& o, int& a1, int& a2) {
        o = Stage(stage, op);
        a1 = argument(o, Stage(stage, arg1), Select2);
        a2 = argument(o, Stage(stage, arg2), Select1);
    };
    SceneVariant v;
    operation(TextureStageState::ColorOp, TextureStageState::ColorArg1, TextureStageState::ColorArg2, v.colorOp,
              v.colorArg1, v.colorArg2);
    // The fragment body skips the alpha combine whenever the colour stage is disabled, so the
    // alpha stage is forced to Disable here; its arguments stay at their zero defaults, keeping
    // all such states on one key.
    if (v.colorOp != Disable)
        operation(TextureStageState::AlphaOp, TextureStageState::AlphaArg1, TextureStageState::AlphaArg2, v.alphaOp,
                  v.alphaArg1, v.alphaArg2);
    else
        v.alphaOp = Disable;
    // The compare function is zeroed when the test is off, whatever AlphaFunc holds, so the
    // shader's ALPHA_FUNC != 0 check drops the test entirely.
    v.alphaFunc = StateOn(states, RenderState::AlphaTestEnable) ? static_cast<int>(StateValue(states, RenderState::AlphaFunc)) : 0;
    v.fog = VertexFogOn(states);
    v.flatShading = StateValue(states, RenderState::ShadeMode) == static_cast<uint32_t>(ShadeMode::Flat);
    return v;
}

// Each of the seven int fields takes 8 bits, first field highest, followed by two flag bits: 58
// bits in all. For example, colorOp 4 with every other field 0, fog on and flat shading off gives
// 4 << 50 | 2.
uint64_t SceneVariantKey(const SceneVariant& v)
{
    // Operations, arguments and compare functions are all below 256.
    uint64_t key = 0;
    for (int field : {v.colorOp, v.colorArg1, v.colorArg2, v.alphaOp, v.alphaArg1, v.alphaArg2, v.alphaFunc})
        key = key << 8 | (static_cast<uint64_t>(field) & 0xff);
    return key << 2 | (v.fog ? 2u : 0u) | (v.flatShading ? 1u : 0u);
}

// Screen vertices arrive already transformed. Their x and y in pixels are scaled into NDC, z goes
// from 0..1 to -1..1, and everything is multiplied by w = 1 / rhw so the divide by w returns those
// NDC values. Other kinds pass through world-view and projection and are lit per vertex. Meshes
// take their diffuse colour from the material, the rest from aColor. A light past its range is
// skipped, and a denominator at or below zero leaves attenuation 1. A spot factor midway between
// the cone cosines with falloff 1 is 0.5. Linear fog with start 10, end 30 at view z 20 gives vFog
// 0.5.
const char* const SceneVertexShader = R"GLSL(
#version 330 core
layout(location = 0) in vec4 aPosition;  // screen: x, y, z, rhw; otherwise x, y, z, 1
layout(location = 1) in vec4 aColor;     // absent for meshes (white)
layout(location = 2) in vec3 aNormal;    // meshes only
layout(location = 3) in vec2 aTexCoord;

const int SCREEN = 0;
const int MESH = 2;
const int POINT = 1;
const int SPOT = 2;
const int DIRECTIONAL = 3;

uniform int uVertexKind;
uniform mat4 uWorldView;        // row-vector matrices uploaded as they are
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;     // inverse transpose of world * view
uniform vec2 uScreenToNdc;      // 2 / back-buffer width, 2 / back-buffer height
uniform vec2 uPixelCentreShift; // in NDC: integer pixel coordinates are pixel centres

uniform bool uLighting;
uniform bool uNormalizeNormals;
uniform vec3 uGlobalAmbient;
uniform vec4 uMaterialDiffuse;
uniform vec3 uMaterialAmbient;
uniform vec3 uMaterialEmissive;
uniform int uLightCount;
uniform int uLightType[8];
uniform vec3 uLightDiffuse[8];
uniform vec3 uLightAmbient[8];
uniform vec3 uLightPosition[8];  // view space
uniform vec3 uLightDirection[8]; // view space, normalised
uniform vec4 uLightAttenuation[8]; // a0, a1, a2, range
uniform vec3 uLightSpot[8];        // cos(theta / 2), cos(phi / 2), falloff

uniform bool uFog;
uniform vec2 uFogStartEnd;

out vec4 vColor;
flat out vec4 vFlatColor;
out vec2 vTexCoord;
out float vFog;

vec4 Lit(vec3 position, vec3 normal, bool hasNormal, vec4 diffuseSource)
{
    vec3 diffuse = vec3(0.0);
    vec3 ambient = uGlobalAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float attenuation = 1.0;
        float spot = 1.0;
        if (uLightType[i] == DIRECTIONAL) {
            toLight = -uLightDirection[i];
        } else {
            vec3 offset = uLightPosition[i] - position;
            float distance = length(offset);
            if (distance > uLightAttenuation[i].w)
                continue;
            toLight = distance > 0.0 ? offset / distance : vec3(0.0);
            float d = uLightAttenuation[i].x + uLightAttenuation[i].y * distance
                    + uLightAttenuation[i].z * distance * distance;
            attenuation = d > 0.0 ? 1.0 / d : 1.0;
            if (uLightType[i] == SPOT) {
                float rho = dot(uLightDirection[i], -toLight);
                vec3 cone = uLightSpot[i];
                if (rho <= cone.y)
                    spot = 0.0;
                else if (rho <= cone.x)
                    spot = pow((rho - cone.y) / (cone.x - cone.y), cone.z);
            }
        }
        ambient += uLightAmbient[i] * attenuation * spot;
        if (hasNormal)
            diffuse += uLightDiffuse[i] * max(dot(normal, toLight), 0.0) * attenuation * spot;
    }
    vec3 rgb = diffuseSource.rgb * diffuse + uMaterialAmbient * ambient + uMaterialEmissive;
    return vec4(clamp(rgb, 0.0, 1.0), clamp(diffuseSource.a, 0.0, 1.0));
}

void main()
{
    vec4 clip;
    vec4 color;
    vFog = 1.0;
    if (uVertexKind == SCREEN) {
        float w = aPosition.w != 0.0 ? 1.0 / aPosition.w : 1.0;
        vec3 ndc = vec3(aPosition.xy * uScreenToNdc - 1.0, aPosition.z * 2.0 - 1.0);
        clip = vec4(ndc * w, w);
        color = aColor;
    } else {
        vec4 view = uWorldView * vec4(aPosition.xyz, 1.0);
        clip = uProjection * view;
        // Top of the picture is row 0 of the target, and depth 0..w becomes -w..w.
        clip.y = -clip.y;
        clip.z = clip.z * 2.0 - clip.w;
        bool hasNormal = uVertexKind == MESH;
        vec4 diffuseSource = hasNormal ? uMaterialDiffuse : aColor;
        if (uLighting) {
            vec3 normal = uNormalMatrix * aNormal;
            if (uNormalizeNormals && dot(normal, normal) > 0.0)
                normal = normalize(normal);
            color = Lit(view.xyz, normal, hasNormal, diffuseSource);
        } else {
            color = hasNormal ? vec4(1.0) : aColor;
        }
        if (uFog) {
            float range = uFogStartEnd.y - uFogStartEnd.x;
            vFog = range != 0.0 ? clamp((uFogStartEnd.y - view.z) / range, 0.0, 1.0)
                                : (view.z < uFogStartEnd.y ? 1.0 : 0.0);
        }
    }
    clip.xy += uPixelCentreShift * clip.w;
    gl_Position = clip;
    vColor = color;
    vFlatColor = color;
    vTexCoord = aTexCoord;
}
)GLSL";

namespace {
// Compiled only after the constants SceneFragmentShader writes in front of it, which define
// COLOR_STAGE and the rest. Combine returns diffuse for an operation it does not know. Compare
// treats 1 as never, 2 to 7 as <, ==, <=, >, != and >=, and anything else as always. Alpha is
// rounded to 0..255 before the test, so 0.5 becomes floor(128.0) = 128. Fog mixes towards
// uFogColor as vFog falls to 0.
const char* const SceneFragmentBody = R"GLSL(
const int OP_DISABLE = 1;
const int OP_SELECT1 = 2;
const int OP_SELECT2 = 3;
const int OP_MODULATE = 4;
const int OP_MODULATE2X = 5;
const int OP_MODULATE4X = 6;
const int ARG_TEXTURE = 2;

uniform sampler2D uTexture;     // opaque white when nothing is bound
uniform int uAlphaRef;
uniform vec3 uFogColor;

in vec4 vColor;
flat in vec4 vFlatColor;
in vec2 vTexCoord;
in float vFog;
out vec4 fragColor;

// At stage 0 "current" is the diffuse colour.
vec4 Argument(int arg, vec4 texel, vec4 diffuse)
{
    return arg == ARG_TEXTURE ? texel : diffuse;
}

vec4 Combine(ivec3 stage, vec4 texel, vec4 diffuse)
{
    vec4 a = Argument(stage.y, texel, diffuse);
    vec4 b = Argument(stage.z, texel, diffuse);
    if (stage.x == OP_SELECT1) return a;
    if (stage.x == OP_SELECT2) return b;
    if (stage.x == OP_MODULATE) return a * b;
    if (stage.x == OP_MODULATE2X) return min(a * b * 2.0, 1.0);
    if (stage.x == OP_MODULATE4X) return min(a * b * 4.0, 1.0);
    return diffuse;
}

bool Compare(int func, int value, int reference)
{
    if (func == 1) return false;
    if (func == 2) return value < reference;
    if (func == 3) return value == reference;
    if (func == 4) return value <= reference;
    if (func == 5) return value > reference;
    if (func == 6) return value != reference;
    if (func == 7) return value >= reference;
    return true;
}

void main()
{
    vec4 diffuse = FLAT_SHADING ? vFlatColor : vColor;
    vec4 texel = USES_TEXTURE ? texture(uTexture, vTexCoord) : vec4(1.0);
    vec4 result = diffuse;
    if (COLOR_STAGE.x != OP_DISABLE) {
        result.rgb = Combine(COLOR_STAGE, texel, diffuse).rgb;
        if (ALPHA_STAGE.x != OP_DISABLE)
            result.a = Combine(ALPHA_STAGE, texel, diffuse).a;
    }
    if (ALPHA_FUNC != 0 && !Compare(ALPHA_FUNC, int(floor(result.a * 255.0 + 0.5)), uAlphaRef))
        discard;
    if (FOG)
        result.rgb = mix(uFogColor, result.rgb, vFog);
    fragColor = result;
}
)GLSL";

} // namespace

std::string SceneFragmentShader(const SceneVariant& v)
{
    auto stage = [](int op, int arg1, int arg2) {
        // Writes a stage as a GLSL constructor, for example op 4 with arguments 2 and 0 as
        // "ivec3(4, 2, 0)".
        return "ivec3(" + std::to_string(op) + ", " + std::to_string(arg1) + ", " + std::to_string(arg2) + ")";
    };
    // Arguments an operation does not read are the diffuse colour by now.
    constexpr int TextureArgument = static_cast<int>(TextureArg::Texture);
    // Unread arguments were already turned into Diffuse, so the texture is sampled only when an
    // enabled operation reads it; otherwise texel is the constant white and uTexture goes unused.
    const bool usesTexture = v.colorArg1 == TextureArgument || v.colorArg2 == TextureArgument
                             || v.alphaArg1 == TextureArgument || v.alphaArg2 == TextureArgument;
    // #version must come first and the constants must precede the body that reads them, so this
    // concatenation order is required.
    return "#version 330 core\n"
           "const ivec3 COLOR_STAGE = " + stage(v.colorOp, v.colorArg1, v.colorArg2) + ";\n"
           "const ivec3 ALPHA_STAGE = " + stage(v.alphaOp, v.alphaArg1, v.alphaArg2) + ";\n"
           "const int ALPHA_FUNC = " + std::to_string(v.alphaFunc) + ";\n"
           "const bool FOG = " + (v.fog ? "true" : "false") + ";\n"
           "const bool FLAT_SHADING = " + (v.flatShading ? "true" : "false") + ";\n"
           "const bool USES_TEXTURE = " + (usesTexture ? "true" : "false") + ";\n"
           + SceneFragmentBody;
}

} // namespace kollo2
