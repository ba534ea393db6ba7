// The game's messages on SDL. The start dialog's window goes on the same
// display connection as the game's window opens, and its last events are
// still queued when the game reads its first messages.
#include <gtest/gtest.h>

#include "platform/sdl_shell_platform.h"
#include "platform/video_system.h"

using namespace kollo2;

namespace {
TEST(SdlShellPlatformMessages, AnotherWindowGoingIsNotTheGameHiddenNorLosingFocus)
{
    VideoSession video;
    ASSERT_TRUE(video.Ready()) << "window tests need a display (ctest runs them under xvfb-run): " << video.Error();
    SDL_Window* dialog = SDL_CreateWindow("a dialog", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 64, 48, 0);
    ASSERT_NE(dialog, nullptr) << SDL_GetError();
    SDL_RaiseWindow(dialog);
    SDL_DestroyWindow(dialog);

    SdlShellPlatform platform;
    std::string error;
    ASSERT_TRUE(platform.Initialise(error)) << error;
    ASSERT_TRUE(platform.OpenWindow("messages test", 64, 48, error)) << error;
    ShellMessage message;
    int messages = 0;
    while (platform.PollMessage(message)) {
        ++messages;
        EXPECT_FALSE(message.type == ShellMessageType::Size && message.minimised) << "message " << messages;
        EXPECT_NE(message.type, ShellMessageType::FocusLost) << "message " << messages;
    }
    EXPECT_GT(messages, 0) << "not even the dialog's events came";
}
} // namespace
