/*
 * Locates the game data folder from the program's own folder and wraps a found or requested folder
 * in a DataFolder, or reports why there is none.
 */
#include "platform/data_folder.h"

#include <SDL.h>

namespace kollo2 {

std::filesystem::path FindGameDataFolder()
{
    namespace fs = std::filesystem;
    // A null base path falls back to the current folder; the string is SDL's and goes back through
    // SDL_free.
    char* base = SDL_GetBasePath();
    fs::path programFolder = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    for (const fs::path& candidate : {programFolder / "data", programFolder / ".." / "share" / "kollo2"}) {
        std::error_code error;
        // The error_code overload keeps an unreadable candidate from throwing; it just counts as
        // absent.
        if (fs::is_directory(candidate, error))
            return candidate;
    }
    return {};
}

std::optional<DataFolder> OpenGameDataFolder(const std::filesystem::path& requested, std::string& error)
{
    std::filesystem::path folder = requested.empty() ? FindGameDataFolder() : requested;
    std::error_code failure;
    if (!folder.empty() && std::filesystem::is_directory(folder, failure))
        return DataFolder(folder);
    error = requested.empty() ? "the game data folder was not found beside the program"
                              : "no game data folder at " + requested.string();
    return std::nullopt;
}

} // namespace kollo2
