#pragma once
// The game's one window with its OpenGL 3.3 core context. Windowed it has the
// client size asked for; fullscreen it becomes a borderless window covering the
// desktop (no video mode switch) when the window manager lets it. GlDevice
// scales the back buffer into whatever size the window really has.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/present_parameters.h"

namespace kollo2 {

class GameWindow {
public:
    // Null with a readable reason when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int clientWidth, int clientHeight,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Sdl() const { return window_; }
    uint32_t Id() const { return SDL_GetWindowID(window_); }

    void SetFullscreen(bool fullscreen, int windowedWidth, int windowedHeight);
    bool Minimised() const;
    bool HasFocus() const;
    void SetTitle(const std::string& title);

    // Presenting waits for the display's vertical blank where the driver
    // offers it; benchmarks turn it off to measure drawing alone.
    void SetVsync(bool on);
    bool Vsync() const { return vsync_; }
    // Frames a second the window's display shows; 0 when it does not say.
    int RefreshRate() const;

    // Size of the drawable area in pixels as the display has it now (the
    // whole desktop when fullscreen worked).
    void DrawableSize(int& width, int& height) const;
    void MakeCurrent() const;
    void Swap() const;

private:
    GameWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

    SDL_Window* window_;
    SDL_GLContext context_;
    bool vsync_ = false;
};

} // namespace kollo2
