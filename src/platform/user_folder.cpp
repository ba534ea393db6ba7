/*
 * Asks SDL for the per-user preference folder, copies it, frees SDL's string, and returns empty on
 * failure.
 */
#include "platform/user_folder.h"

#include <SDL.h>

namespace kollo2 {

std::filesystem::path UserFolder()
{
    char* folder = SDL_GetPrefPath("", "ZentariKollo2");
    if (!folder)
        return {};
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

} // namespace kollo2
