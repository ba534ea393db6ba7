/*
 * Opens the SDL window together with its OpenGL context and wraps the SDL calls the shell uses on
 * it: fullscreen, focus and minimised state, vsync, refresh rate, title, drawable size and buffer
 * swap. Open sets up the video subsystem, the window and the context in that order. On any failure
 * it undoes what it has already done, and the destructor releases them in reverse.
 */
#include "platform/game_window.h"

#include <GL/gl.h>

#include "platform/video_system.h"
#include "platform/x11_window_size.h"

namespace kollo2 {

namespace {
// Asks the current context for its version, so it needs the new context to be current. For
// example, 3.2 fails and 4.0 passes.
bool HasGl33()
{
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 3);
}
} // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int clientWidth, int clientHeight,
                                             std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available: ") + SDL_GetError();
        return nullptr;
    }
    // A non-empty reason from InvisibleDisplayReason counts as no usable display: the video
    // subsystem is released again and that reason is returned.
    error = InvisibleDisplayReason();
    if (!error.empty()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The context attributes must be set before the window and the context are created, because
    // SDL applies them at creation.
    RequestGameGlContext();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn offscreen; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          clientWidth, clientHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL_GL_CreateContext also makes the new context current, which HasGl33 relies on.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context || !HasGl33()) {
        error = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
        if (context)
            SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto opened = std::unique_ptr<GameWindow>(new GameWindow(window, context));
    // Vsync is asked for by default; Vsync() tells whether the driver granted it.
    opened->SetVsync(true);
    return opened;
}

GameWindow::~GameWindow()
{
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::SetFullscreen(bool fullscreen, int windowedWidth, int windowedHeight)
{
    if (fullscreen) {
        // Desktop fullscreen keeps the desktop's video mode and stretches the window over it.
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Leaving fullscreen restores the windowed client size, since the window's size was the
    // desktop's while it was fullscreen.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowedWidth, windowedHeight);
}

bool GameWindow::Minimised() const
{
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool GameWindow::HasFocus() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

void GameWindow::SetVsync(bool on)
{
    MakeCurrent();
    // Records vsync only when it was asked for and SDL accepted the swap interval. For example, if
    // on is true and the call fails, vsync_ is false and the caller must pace frames itself.
    vsync_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

int GameWindow::RefreshRate() const
{
    SDL_DisplayMode mode{};
    // Zero when SDL cannot report the window's display mode; a mode that reports no rate also
    // gives 0.
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

void GameWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void GameWindow::DrawableSize(int& width, int& height) const
{
    // Asked every time: a window manager may resize the window at any moment,
    // and SDL's record misses some of it (see X11WindowSize).
    if (!X11WindowSize(window_, width, height))
        SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GameWindow::MakeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

void GameWindow::Swap() const { SDL_GL_SwapWindow(window_); }

} // namespace kollo2
