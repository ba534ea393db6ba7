/*
 * Translates the device's render and texture-stage state values into OpenGL calls. Small mapping
 * functions turn each enumerated value into its OpenGL constant, falling back to a default for
 * values outside the enumeration. ApplyRasterStates sets depth, colour mask, blending and culling
 * on the context. ApplySamplerStates writes filtering and wrapping into a sampler object and
 * leaves the textures' own parameters alone.
 */
#include "platform/gl_raster_state.h"

namespace kollo2 {

namespace {
GLenum GlCompare(uint32_t func)
{
    // Values outside CompareFunc fall through to GL_ALWAYS, just as Always does.
    switch (static_cast<CompareFunc>(func)) {
    case CompareFunc::Never: return GL_NEVER;
    case CompareFunc::Less: return GL_LESS;
    case CompareFunc::Equal: return GL_EQUAL;
    case CompareFunc::LessEqual: return GL_LEQUAL;
    case CompareFunc::Greater: return GL_GREATER;
    case CompareFunc::NotEqual: return GL_NOTEQUAL;
    case CompareFunc::GreaterEqual: return GL_GEQUAL;
    case CompareFunc::Always: break;
    }
    return GL_ALWAYS;
}

GLenum GlBlend(uint32_t blend)
{
    // An unknown blend factor becomes GL_ONE.
    switch (static_cast<Blend>(blend)) {
    case Blend::Zero: return GL_ZERO;
    case Blend::One: return GL_ONE;
    case Blend::SrcColor: return GL_SRC_COLOR;
    case Blend::InvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case Blend::SrcAlpha: return GL_SRC_ALPHA;
    case Blend::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case Blend::DestAlpha: return GL_DST_ALPHA;
    case Blend::InvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case Blend::DestColor: return GL_DST_COLOR;
    case Blend::InvDestColor: return GL_ONE_MINUS_DST_COLOR;
    case Blend::SrcAlphaSat: return GL_SRC_ALPHA_SATURATE;
    }
    return GL_ONE;
}

GLenum GlAddress(uint32_t address)
{
    // Clamp maps to clamp-to-edge; Wrap and any unknown mode repeat.
    switch (static_cast<TextureAddress>(address)) {
    case TextureAddress::Mirror: return GL_MIRRORED_REPEAT;
    case TextureAddress::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureAddress::Wrap: break;
    }
    return GL_REPEAT;
}

GLenum GlMinFilter(uint32_t minFilter, uint32_t mipFilter)
{
    // Any minification filter other than Linear counts as nearest. The mip filter picks the mipmap
    // mode: Point uses one level, Linear blends two and None turns mipmapping off. For example,
    // Linear min with Point mip gives GL_LINEAR_MIPMAP_NEAREST.
    bool linear = static_cast<TextureFilter>(minFilter) == TextureFilter::Linear;
    switch (static_cast<TextureFilter>(mipFilter)) {
    case TextureFilter::Point: return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    case TextureFilter::Linear: return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    case TextureFilter::None: break;
    }
    return linear ? GL_LINEAR : GL_NEAREST;
}
} // namespace

void ApplyRasterStates(const RenderStateArray& states)
{
    // With the depth test off Direct3D writes no depth either; OpenGL agrees.
    if (StateValue(states, RenderState::ZEnable))
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // The compare function and write mask are set even with the test off, so a later enable needs
    // no further call.
    glDepthFunc(GlCompare(StateValue(states, RenderState::ZFunc)));
    glDepthMask(StateValue(states, RenderState::ZWriteEnable) ? GL_TRUE : GL_FALSE);
    const uint32_t channels = StateValue(states, RenderState::ColorWriteEnable);
    // Each channel is written only when its bit is set in ColorWriteEnable.
    glColorMask((channels & ColorWriteRed) != 0, (channels & ColorWriteGreen) != 0, (channels & ColorWriteBlue) != 0,
                (channels & ColorWriteAlpha) != 0);

    if (StateValue(states, RenderState::AlphaBlendEnable))
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    // The factors are set whether or not blending is on.
    glBlendFunc(GlBlend(StateValue(states, RenderState::SrcBlend)), GlBlend(StateValue(states, RenderState::DestBlend)));

    // The target keeps the picture's top row at y = 0, which mirrors it for
    // OpenGL: a triangle counter-clockwise on the screen is clockwise to it.
    switch (static_cast<Cull>(StateValue(states, RenderState::CullMode))) {
    // With the front face at OpenGL's default of counter-clockwise, triangles that are
    // counter-clockwise on screen arrive as back faces, so culling GL_BACK removes them. Clockwise
    // culls front faces for the same reason.
    case Cull::CounterClockwise:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        break;
    case Cull::Clockwise:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        break;
    case Cull::None:
    default:
        glDisable(GL_CULL_FACE);
        break;
    }
}

void ApplySamplerStates(GLuint sampler, const StageStateArray& stage)
{
    // Every state is read from the given stage's array by its TextureStageState index.
    auto get = [&stage](TextureStageState s) { return stage[static_cast<size_t>(s)]; };
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        static_cast<GLint>(GlMinFilter(get(TextureStageState::MinFilter),
                                                       get(TextureStageState::MipFilter))));
    // Any magnification filter other than Linear samples nearest.
    bool magLinear = static_cast<TextureFilter>(get(TextureStageState::MagFilter)) == TextureFilter::Linear;
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magLinear ? GL_LINEAR : GL_NEAREST);
    // Only S and T are set, from AddressU and AddressV.
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, static_cast<GLint>(GlAddress(get(TextureStageState::AddressU))));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, static_cast<GLint>(GlAddress(get(TextureStageState::AddressV))));
}

} // namespace kollo2
