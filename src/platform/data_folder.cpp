#include "platform/data_folder.h"

#include <SDL.h>

namespace kollo2 {

std::filesystem::path FindGameDataFolder()
{
    namespace fs = std::filesystem;
    char* base = SDL_GetBasePath();
    fs::path programFolder = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    for (const fs::path& candidate : {programFolder / "data", programFolder / ".." / "share" / "kollo2"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error))
            return candidate;
    }
    return {};
}

} // namespace kollo2
