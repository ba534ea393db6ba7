// The launcher starts the game once when the machine can run it, or tells the
// player what to install. It reads nothing, takes no arguments and always ends
// with 0.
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
} // namespace

int main()
{
    std::string reason;
    if (GraphicsStackAvailable(reason)) {
        // A missing game goes unnoticed, as it always did.
        StartProgram(GameProgram(), {});
        return 0;
    }
    std::fprintf(stderr, "launcher: %s\n", reason.c_str());
    const char* text = "You must install DirectX 8.0 to play this game";
    std::fprintf(stderr, "%s\n", text); // the box cannot show without a display
    ShowMessageBox(MessageBoxIcon::Information, "DirectX Version:", text);
    return 0;
}
