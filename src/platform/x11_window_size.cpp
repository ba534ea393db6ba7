/*
 * Reads a window's size straight from the X server. SDL's window-manager info supplies the X
 * display and window, and XGetGeometry reports the width and height. Both outputs are left
 * untouched on any failure.
 */
#include "platform/x11_window_size.h"

#include <SDL_syswm.h>

namespace kollo2 {

bool X11WindowSize(SDL_Window* window, int& width, int& height)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version field filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace kollo2
