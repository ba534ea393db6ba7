/*
 * Shows a modal SDL message box unless boxes have been switched off through SetMessageBoxesShown.
 * That switch is a single file-level flag and starts on.
 */
#include "platform/message_box.h"

#include <SDL.h>

namespace kollo2 {

namespace {
bool boxesShown = true;
}

void SetMessageBoxesShown(bool shown) { boxesShown = shown; }

void ShowMessageBox(MessageBoxIcon icon, const std::string& caption, const std::string& text)
{
    if (!boxesShown)
        return;
    // Any icon other than Error or Warning is shown as information.
    Uint32 flags = icon == MessageBoxIcon::Error     ? SDL_MESSAGEBOX_ERROR
                   : icon == MessageBoxIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                     : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
}

} // namespace kollo2
