#pragma once
#include <string>

namespace kollo2 {

// Why the video system cannot show anything to a player, or empty when it can.
// SDL falls back to drivers that draw nowhere (offscreen, dummy) when there is
// no X11 or Wayland display; a window nobody sees counts as no display.
// The video subsystem must be initialised.
std::string InvisibleDisplayReason();

// Asks for the OpenGL 3.3 core context the game draws with, for the next window.
void RequestGameGlContext();

// The video subsystem, and with it the connection to the display, for as long
// as the session lives. Sessions nest: the display is let go when the last ends.
class VideoSession {
public:
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    // False (with the reason in Error) without a display a player can see.
    bool Ready() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    bool initialised_ = false;
    std::string error_;
};

} // namespace kollo2
