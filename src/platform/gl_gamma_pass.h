#pragma once
// The last pass of a frame: every pixel of the drawn frame goes through the
// gamma ramp into the presented frame. Brightness lives here, in the picture,
// never in the desktop's gamma.
#include <string>

#include "platform/device.h"
#include "platform/gl_program.h"
#include "platform/gl_render_target.h"

class GlGammaPass {
public:
    GlGammaPass() = default;
    ~GlGammaPass();
    GlGammaPass(const GlGammaPass&) = delete;
    GlGammaPass& operator=(const GlGammaPass&) = delete;

    bool Build(std::string& error);
    void SetRamp(const GammaRamp& ramp);
    // Leaves the destination bound.
    void Run(const GlRenderTarget& source, const GlRenderTarget& destination);

private:
    GlProgram program_;
    GLuint rampTexture_ = 0;
    GLuint emptyArray_ = 0;
};

// The identity ramp: level i gives i.
GammaRamp IdentityGammaRamp();
