/*
 * Builds two programs that pass every pixel of a finished frame through a 256-entry gamma ramp,
 * and draws with them over one triangle that covers the target. Build must run before SetRamp or
 * Run: it compiles the table variant into variants_[0] and the straight-line variant into
 * variants_[1], creates the ramp texture and loads the identity ramp. SetRamp uploads the table to
 * texture unit 1 and sets linear_. Run picks the variant by linear_ and samples the source frame
 * on unit 0.
 */
#include "platform/gl_gamma_pass.h"

#include <string>
#include <vector>

namespace kollo2 {

namespace {
// gl_VertexID 0, 1 and 2 give corners (0,0), (2,0) and (0,2), which map to (-1,-1), (3,-1) and
// (-1,3). That is a triangle twice the viewport, which clips to exactly the viewport and needs no
// vertex attributes.
const char* const GammaVertexShader = R"GLSL(
#version 330 core
void main()
{
    // One triangle that covers the whole target.
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)GLSL";

// The game's ramps are straight lines (entry i = i x brightness); those are
// worked out with one multiplication, which costs a software rasteriser far
// less than three table look-ups per pixel. Any other ramp uses the table.
const char* const LinearRampHeader = "#version 330 core\n#define LINEAR_RAMP\n";
const char* const TableRampHeader = "#version 330 core\n";
// Rounding the sampled value times 255 recovers the 8-bit level. The linear path then multiplies
// by the slope, and the table path fetches one channel from each of three texels.
const char* const GammaFragmentBody = R"GLSL(
uniform sampler2D uFrame;
uniform sampler2D uRamp;   // 256 x 1, entry i is the output for level i
uniform vec3 uRampSlope;   // for a straight ramp: entry 1 / 65535
uniform vec2 uDestinationOrigin;
uniform vec2 uDestinationSize;
uniform bool uFlipped;
out vec4 fragColor;
void main()
{
    vec2 uv = (gl_FragCoord.xy - uDestinationOrigin) / uDestinationSize;
    if (uFlipped)
        uv.y = 1.0 - uv.y;
    vec3 level = floor(texture(uFrame, uv).rgb * 255.0 + 0.5);
#ifdef LINEAR_RAMP
    fragColor = vec4(level * uRampSlope, 1.0);
#else
    ivec3 i = ivec3(level);
    fragColor = vec4(texelFetch(uRamp, ivec2(i.r, 0), 0).r,
                     texelFetch(uRamp, ivec2(i.g, 0), 0).g,
                     texelFetch(uRamp, ivec2(i.b, 0), 0).b, 1.0);
#endif
}
)GLSL";

// Entry 1 when every entry i is i times it, else -1.
int RampSlope(const std::array<uint16_t, 256>& table)
{
    // Entry 0 must be 0 and each entry i must equal i times entry 1. For the identity ramp entry 1
    // is 257, and 257 / 65535 = 1/255, so level 255 comes out as 1.0 in the shader.
    for (int i = 0; i < 256; ++i)
        if (table[i] != i * table[1])
            return -1;
    return table[1];
}
} // namespace

GammaRamp IdentityGammaRamp()
{
    GammaRamp ramp;
    // i * 257 spreads 0..255 over the full 16-bit range, so 255 gives 65535.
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
    // Index 0 is the table variant and index 1 the linear one, the order Run relies on when it
    // picks variants_[linear_ ? 1 : 0].
    const char* headers[2] = {TableRampHeader, LinearRampHeader};
    for (int v = 0; v < 2; ++v) {
        Variant& variant = variants_[v];
        std::string fragment = std::string(headers[v]) + GammaFragmentBody;
        if (!variant.program.Build(GammaVertexShader, fragment.c_str(), error))
            return false;
        // glUniform1i writes to the program in use, so each program is made current before its
        // samplers are pointed at unit 0 (frame) and unit 1 (ramp).
        glUseProgram(variant.program.Name());
        glUniform1i(variant.program.Uniform("uFrame"), 0);
        glUniform1i(variant.program.Uniform("uRamp"), 1);
        variant.rampSlope = variant.program.Uniform("uRampSlope");
        variant.destinationOrigin = variant.program.Uniform("uDestinationOrigin");
        variant.destinationSize = variant.program.Uniform("uDestinationSize");
        variant.flipped = variant.program.Uniform("uFlipped");
    }
    glGenVertexArrays(1, &emptyArray_);
    glGenTextures(1, &rampTexture_);
    glBindTexture(GL_TEXTURE_2D, rampTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // This comes last because SetRamp writes the slope into variants_[1], which must already be
    // linked.
    SetRamp(IdentityGammaRamp());
    return true;
}

void GlGammaPass::SetRamp(const GammaRamp& ramp)
{
    int slopes[3] = {RampSlope(ramp.red), RampSlope(ramp.green), RampSlope(ramp.blue)};
    linear_ = slopes[0] >= 0 && slopes[1] >= 0 && slopes[2] >= 0;
    if (linear_) {
        glUseProgram(variants_[1].program.Name());
        // Each slope is divided by 65535, so level times slope gives the 16-bit entry as a
        // fraction of full scale.
        glUniform3f(variants_[1].rampSlope, slopes[0] / 65535.0f, slopes[1] / 65535.0f, slopes[2] / 65535.0f);
    }
    // The texture is refreshed even for straight ramps, so it always matches the last ramp set.
    // Alpha is fixed at full.
    std::vector<uint16_t> texels(256 * 4);
    for (int i = 0; i < 256; ++i) {
        texels[i * 4 + 0] = ramp.red[i];
        texels[i * 4 + 1] = ramp.green[i];
        texels[i * 4 + 2] = ramp.blue[i];
        texels[i * 4 + 3] = 65535;
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, rampTexture_);
    // Each component is two bytes, so rows need only 2-byte alignment. A 256-texel row is 2048
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16, 256, 1, 0, GL_RGBA, GL_UNSIGNED_SHORT, texels.data());
    // Leaves unit 0 active, which is where Run binds the source frame.
    glActiveTexture(GL_TEXTURE0);
}

void GlGammaPass::Run(const GlRenderTarget& source, const PixelRect& destination, bool flipped, bool smooth)
{
    glViewport(destination.x, destination.y, destination.width, destination.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); // whatever channels the scene wrote last
    const Variant& variant = variants_[linear_ ? 1 : 0];
    glUseProgram(variant.program.Name());
    glUniform2f(variant.destinationOrigin, float(destination.x), float(destination.y));
    glUniform2f(variant.destinationSize, float(destination.width), float(destination.height));
    glUniform1i(variant.flipped, flipped);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, rampTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    // smooth picks bilinear filtering for when source and destination sizes differ. The choice
    // stays on the source texture afterwards.
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Unbinding any sampler object from unit 0 lets the source texture's own filter, set just
    // above, take effect.
    glBindSampler(0, 0);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace kollo2
