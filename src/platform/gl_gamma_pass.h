#pragma once
// The last pass of a frame: every pixel of the drawn frame goes through the
// gamma ramp on its way to the window (or to a frame read back). Brightness
// lives here, in the picture, never in the desktop's gamma.
#include <string>

#include "platform/device.h"
#include "platform/gl_letterbox.h"
#include "platform/gl_program.h"
#include "platform/gl_render_target.h"

namespace kollo2 {

class GlGammaPass {
public:
    GlGammaPass() = default;
    ~GlGammaPass();
    GlGammaPass(const GlGammaPass&) = delete;
    GlGammaPass& operator=(const GlGammaPass&) = delete;

    bool Build(std::string& error);
    void SetRamp(const GammaRamp& ramp);
    // Draws the source into the rectangle of the framebuffer bound for
    // drawing. flipped: the source's row 0 goes to the rectangle's top (a
    // window's rows run bottom up). smooth: filter when the sizes differ.
    void Run(const GlRenderTarget& source, const PixelRect& destination, bool flipped, bool smooth);

private:
    // One program for straight-line ramps, one for any table.
    struct Variant {
        GlProgram program;
        GLint rampSlope = -1, destinationOrigin = -1, destinationSize = -1, flipped = -1;
    };
    Variant variants_[2];
    bool linear_ = true;
    GLuint rampTexture_ = 0;
    GLuint emptyArray_ = 0;
};

// The identity ramp: level i gives i.
GammaRamp IdentityGammaRamp();

} // namespace kollo2
