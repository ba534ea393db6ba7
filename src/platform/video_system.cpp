/*
 * Helpers around SDL's video subsystem. InvisibleDisplayReason checks the current driver's name,
 * and RequestGameGlContext sets the GL attributes for the next window. VideoSession pairs one
 * InitSubSystem with one QuitSubSystem and records why no visible display is available.
 */
#include "platform/video_system.h"

#include <SDL.h>

namespace kollo2 {

std::string InvisibleDisplayReason()
{
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        return "no display available (set DISPLAY or WAYLAND_DISPLAY; SDL only offers the '" + driver +
               "' video driver)";
    return {};
}

void RequestGameGlContext()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
}

VideoSession::VideoSession()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // Set before the display check, so the destructor still quits the subsystem even when Ready is
    // false.
    initialised_ = true;
    error_ = InvisibleDisplayReason();
}

VideoSession::~VideoSession()
{
    if (initialised_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace kollo2
