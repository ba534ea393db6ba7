// The launcher starts the game once when the machine can run it, or tells the
// player what is missing (a display, OpenGL 3.3). It reads nothing and takes
// no arguments. It ends with 0, except when the game is there to start and
// will not: the player is told in a box and the launcher ends with 1.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/graphics_probe.h"
#include "platform/message_box.h"
#include "platform/start_program.h"

using namespace kollo2;

namespace {
// The game program beside the launcher.
std::string GameProgram()
{
    std::string game = "./kollo2";
    if (char* base = SDL_GetBasePath()) {
        game = std::string(base) + "kollo2";
        SDL_free(base);
    }
    return game;
}

// Standard error as well: the box cannot show without a display.
void Tell(MessageBoxIcon icon, const std::string& caption, const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    ShowMessageBox(icon, caption, text);
}
} // namespace

int main()
{
    std::string reason;
    if (!GraphicsStackAvailable(reason)) {
        Tell(MessageBoxIcon::Information, "Zentari Kollo 2", std::string(GraphicsRequirement) + "\n\n" + reason);
        return 0;
    }
    std::string game = GameProgram();
    std::string whyNot;
    if (!StartProgram(game, {}, &whyNot)) {
        Tell(MessageBoxIcon::Error, "Zentari Kollo 2", "Zentari Kollo 2 could not be started:\n" + game + ": " + whyNot);
        return 1;
    }
    return 0;
}
