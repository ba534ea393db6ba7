// The dialog runner in a real window: SDL's keys, clicks and quit reach the
// dialog as its commands.
#include <gtest/gtest.h>
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/sdl_dialog_runner.h"

using namespace kollo2;

namespace {
Uint32 NewestWindowId()
{
    Uint32 newest = 0;
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_GetWindowFromID(id))
            newest = id;
    return newest;
}

// Records the commands and ends on PLAY or EXIT, like the start dialog.
class Recorder : public DialogProcedure {
public:
    std::vector<int> commands;
    // Pushed once the dialog's window exists; clicks without a window id go to it.
    std::vector<SDL_Event> onOpen;
    Uint32 windowId = 0; // the dialog's window, known from Init on
    // Called for the commands that do not end the dialog.
    std::function<void(int id)> onCommand;

    void Init(DialogState&) override
    {
        windowId = NewestWindowId();
        for (SDL_Event event : onOpen) {
            bool click = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
            if (click && event.button.windowID == 0)
                event.button.windowID = windowId;
            SDL_PushEvent(&event);
        }
    }
    void Command(int id, DialogState& dialog) override
    {
        commands.push_back(id);
        if (id == IDOK || id == IDCANCEL)
            dialog.End(id);
        else if (onCommand)
            onCommand(id);
    }
};

SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event Button(Uint32 type, int id)
{
    const DialogTemplate& dialog = StartDialogTemplate();
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    for (const DialogControl& control : dialog.controls) {
        if (control.id == id) {
            DialogRect rect = ControlRect(dialog, control);
            event.button.x = rect.x + rect.width / 2;
            event.button.y = rect.y + rect.height / 2;
        }
    }
    return event;
}

class SdlDialogWindowTest : public ::testing::Test {
protected:
    // Keeps the video subsystem up so that events can be queued before the
    // runner opens its window. Events the dialog ignores by mistake would
    // leave it waiting for ever: a late quit ends it as a failure instead.
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER), 0) << SDL_GetError();
        watchdog_ = SDL_AddTimer(10000, [](Uint32, void*) -> Uint32 {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return 0;
        }, nullptr);
    }
    void TearDown() override
    {
        SDL_RemoveTimer(watchdog_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    }

    int Run(Recorder& recorder)
    {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return runner_.RunModal(StartDialogTemplate(), recorder);
    }

    SdlDialogRunner runner_{DataFolder(DATA_DIR)};
    SDL_TimerID watchdog_ = 0;
};

TEST_F(SdlDialogWindowTest, KeysMoveTheFocusAndPressButtons)
{
    Recorder recorder;
    // Shift-Tab from PLAY wraps to MORE GAMES, Space presses it, Tab wraps
    // back to PLAY, Enter presses that.
    recorder.onOpen = {Key(SDLK_TAB, KMOD_LSHIFT), Key(SDLK_SPACE), Key(SDLK_TAB), Key(SDLK_RETURN)};
    ASSERT_EQ(Run(recorder), IDOK) << "is there a display? window tests run under xvfb-run";
    EXPECT_EQ(recorder.commands, (std::vector<int>{MoreGamesButton, IDOK}));
}

TEST_F(SdlDialogWindowTest, ClicksPressTheButtonUnderThePointer)
{
    Recorder recorder;
    recorder.onOpen = {Button(SDL_MOUSEBUTTONDOWN, SetupButton), Button(SDL_MOUSEBUTTONUP, SetupButton),
                       Button(SDL_MOUSEBUTTONDOWN, IDCANCEL), Button(SDL_MOUSEBUTTONUP, IDCANCEL)};
    ASSERT_EQ(Run(recorder), IDCANCEL);
    EXPECT_EQ(recorder.commands, (std::vector<int>{SetupButton, IDCANCEL}));
}

TEST_F(SdlDialogWindowTest, QuittingCountsAsTheCloseBox)
{
    Recorder recorder;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    recorder.onOpen = {Key(SDLK_a), quit};
    ASSERT_EQ(Run(recorder), IDCANCEL);
    EXPECT_EQ(recorder.commands, std::vector<int>{IDCANCEL}) << "other keys raise nothing";
}

TEST_F(SdlDialogWindowTest, ADialogOpenedFromADialogIsModalAndTheFirstCarriesOn)
{
    Recorder start, setup;
    start.onOpen = {Button(SDL_MOUSEBUTTONDOWN, SetupButton), Button(SDL_MOUSEBUTTONUP, SetupButton)};
    start.onCommand = [&](int id) {
        if (id != SetupButton)
            return;
        // While the setup dialog runs, a click on the start dialog's EXIT is
        // ignored; Escape then closes the setup dialog only.
        SDL_Event down = Button(SDL_MOUSEBUTTONDOWN, IDCANCEL), up = Button(SDL_MOUSEBUTTONUP, IDCANCEL);
        down.button.windowID = up.button.windowID = start.windowId;
        setup.onOpen = {down, up, Key(SDLK_ESCAPE)};
        EXPECT_EQ(runner_.RunModal(SetupDialogTemplate(), setup), IDCANCEL);
        EXPECT_NE(setup.windowId, start.windowId);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event play = Button(type, IDOK);
            play.button.windowID = start.windowId;
            SDL_PushEvent(&play);
        }
    };
    ASSERT_EQ(Run(start), IDOK);
    EXPECT_EQ(start.commands, (std::vector<int>{SetupButton, IDOK}));
    EXPECT_EQ(setup.commands, std::vector<int>{IDCANCEL});
}
} // namespace
