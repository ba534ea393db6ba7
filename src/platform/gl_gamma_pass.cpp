#include "platform/gl_gamma_pass.h"

#include <vector>

namespace {
const char* const GammaVertexShader = R"GLSL(
#version 330 core
void main()
{
    // One triangle that covers the whole target.
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)GLSL";

const char* const GammaFragmentShader = R"GLSL(
#version 330 core
uniform sampler2D uFrame;
uniform sampler2D uRamp; // 256 x 1, entry i is the output for level i
out vec4 fragColor;
void main()
{
    vec3 c = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0).rgb;
    ivec3 level = ivec3(floor(c * 255.0 + 0.5));
    fragColor = vec4(texelFetch(uRamp, ivec2(level.r, 0), 0).r,
                     texelFetch(uRamp, ivec2(level.g, 0), 0).g,
                     texelFetch(uRamp, ivec2(level.b, 0), 0).b, 1.0);
}
)GLSL";
} // namespace

GammaRamp IdentityGammaRamp()
{
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i)
        ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<uint16_t>(i * 257);
    return ramp;
}

GlGammaPass::~GlGammaPass()
{
    if (rampTexture_)
        glDeleteTextures(1, &rampTexture_);
    if (emptyArray_)
        glDeleteVertexArrays(1, &emptyArray_);
}

bool GlGammaPass::Build(std::string& error)
{
    if (!program_.Build(GammaVertexShader, GammaFragmentShader, error))
        return false;
    glUseProgram(program_.Name());
    glUniform1i(program_.Uniform("uFrame"), 0);
    glUniform1i(program_.Uniform("uRamp"), 1);
    glGenVertexArrays(1, &emptyArray_);
    glGenTextures(1, &rampTexture_);
    glBindTexture(GL_TEXTURE_2D, rampTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    SetRamp(IdentityGammaRamp());
    return true;
}

void GlGammaPass::SetRamp(const GammaRamp& ramp)
{
    std::vector<uint16_t> texels(256 * 4);
    for (int i = 0; i < 256; ++i) {
        texels[i * 4 + 0] = ramp.red[i];
        texels[i * 4 + 1] = ramp.green[i];
        texels[i * 4 + 2] = ramp.blue[i];
        texels[i * 4 + 3] = 65535;
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, rampTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16, 256, 1, 0, GL_RGBA, GL_UNSIGNED_SHORT, texels.data());
    glActiveTexture(GL_TEXTURE0);
}

void GlGammaPass::Run(const GlRenderTarget& source, const GlRenderTarget& destination)
{
    destination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_.Name());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, rampTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    glBindSampler(0, 0);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
