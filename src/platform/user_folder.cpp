#include "platform/user_folder.h"

#include <SDL.h>

std::filesystem::path UserFolder()
{
    char* folder = SDL_GetPrefPath("", "ZentariKollo2");
    if (!folder)
        return {};
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}
