#include "platform/graphics_probe.h"

#include <SDL.h>
#include <GL/gl.h>

#include "platform/video_system.h"

namespace kollo2 {

namespace {
// What is missing, or empty when an OpenGL 3.3 core context came up. Video
// must be initialised.
std::string ProbeOpenGl33()
{
    std::string invisible = InvisibleDisplayReason();
    if (!invisible.empty())
        return invisible;
    RequestGameGlContext();
    // A hidden window: the probe is not something the player should see.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
        return std::string("no window: ") + SDL_GetError();
    std::string missing;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context) {
        GLint major = 0, minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        if (major < 3 || (major == 3 && minor < 3))
            missing = "OpenGL " + std::to_string(major) + "." + std::to_string(minor) + " is older than 3.3";
        SDL_GL_DeleteContext(context);
    } else {
        missing = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    }
    SDL_DestroyWindow(window);
    return missing;
}
} // namespace

bool GraphicsStackAvailable(std::string& reason)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("no display: ") + SDL_GetError();
        return false;
    }
    reason = ProbeOpenGl33();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return reason.empty();
}

} // namespace kollo2
