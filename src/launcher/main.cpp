// The launcher starts the game once, from the folder it was started in, with no
// arguments, and ends.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

int main()
{
    std::string game = "kollo2";
    if (char* base = SDL_GetBasePath()) {
        game = std::string(base) + "kollo2";
        SDL_free(base);
    }
    char* const arguments[] = {game.data(), nullptr};
    execv(game.c_str(), arguments);
    std::perror(game.c_str());
    return 1;
}
