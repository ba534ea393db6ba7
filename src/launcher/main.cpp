// The launcher starts the game once when the machine can run it, or tells the
// player what to install. It reads nothing, takes no arguments and always ends
// with 0.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "launcher/directx_probe.h"
#include "platform/message_box.h"
#include "platform/start_program.h"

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
    if (ProbeDirectXVersion() == DirectX8) {
        // A missing game goes unnoticed, as it always did.
        StartProgram(GameProgram(), {});
        return 0;
    }
    const char* text = "You must install DirectX 8.0 to play this game";
    std::fprintf(stderr, "%s\n", text); // the box cannot show without a display
    ShowMessageBox(MessageBoxIcon::Information, "DirectX Version:", text);
    return 0;
}
