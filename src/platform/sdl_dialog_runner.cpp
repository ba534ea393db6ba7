/*
 * Shows one dialog template as its own software-drawn SDL window and blocks until the dialog's
 * state says it has ended. RunModal opens a VideoSession and creates a hidden window the size of
 * the client rect. It lets the procedure initialise the DialogState, then shows the window and
 * loops: paint, present, wait for one event, and pass any nonzero command from Translate to the
 * procedure. Translate feeds this window's mouse and key events into the DialogState, which
 * returns the commands. A missing display, window, renderer or event stream makes RunModal return
 * -1.
 */
#include "platform/sdl_dialog_runner.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/dialog_painter.h"
#include "platform/video_system.h"

namespace kollo2 {

namespace {
// These deleters let unique_ptr free the SDL window and renderer on every return path of RunModal.
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// Return and keypad Enter both act as Enter, and Shift+Tab becomes BackTab. Any other key gives no
// value and is ignored.
std::optional<DialogKey> ToDialogKey(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return DialogKey::Enter;
    case SDLK_ESCAPE: return DialogKey::Escape;
    case SDLK_SPACE: return DialogKey::Space;
    case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? DialogKey::BackTab : DialogKey::Tab;
    case SDLK_LEFT: return DialogKey::Left;
    case SDLK_RIGHT: return DialogKey::Right;
    case SDLK_UP: return DialogKey::Up;
    case SDLK_DOWN: return DialogKey::Down;
    default: return std::nullopt;
    }
}

// The command an event raises in this dialog's window, 0 for none. Keys with
// no window (nothing has the keyboard focus yet) count for the dialog on top.
int Translate(const SDL_Event& event, Uint32 windowId, DialogState& state)
{
    switch (event.type) {
    // SDL_QUIT belongs to the whole application, so it closes the running dialog without any
    // window check.
    case SDL_QUIT: return state.Close();
    case SDL_WINDOWEVENT:
        // Only a close request for this dialog's own window ends it.
        return event.window.windowID == windowId && event.window.event == SDL_WINDOWEVENT_CLOSE ? state.Close()
                                                                                                : 0;
    case SDL_KEYDOWN:
        if (event.key.windowID == windowId || event.key.windowID == 0)
            if (std::optional<DialogKey> key = ToDialogKey(event.key.keysym))
                return state.Key(*key);
        return 0;
    case SDL_MOUSEBUTTONDOWN:
        return event.button.windowID == windowId && event.button.button == SDL_BUTTON_LEFT
                   ? state.MouseDown(event.button.x, event.button.y)
                   : 0;
    case SDL_MOUSEBUTTONUP:
        return event.button.windowID == windowId && event.button.button == SDL_BUTTON_LEFT
                   ? state.MouseUp(event.button.x, event.button.y)
                   : 0;
    // Motion only updates the state and never raises a command.
    case SDL_MOUSEMOTION:
        if (event.motion.windowID == windowId)
            state.MouseMove(event.motion.x, event.motion.y);
        return 0;
    default: return 0;
    }
}
} // namespace

int SdlDialogRunner::RunModal(const DialogTemplate& dialog, DialogProcedure& procedure)
{
    VideoSession video; // nested dialogs share it
    if (!video.Ready()) {
        std::fprintf(stderr, "the dialog \"%s\" cannot be shown: %s\n", dialog.caption.c_str(),
                     video.Error().c_str());
        return -1;
    }
    DialogRect client = ClientRect(dialog);
    // Declared after the session and before the renderer, so destruction runs renderer, then
    // window, then the session's subsystem quit. The window is hidden until the state and painter
    // are ready.
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        dialog.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, client.width, client.height,
        SDL_WINDOW_HIDDEN));
    // Software drawing: a few hundred pixels need no GPU, and the game's own
    // OpenGL context starts from a clean slate afterwards.
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    // This check also covers a failed window, because the renderer is left null when there is no
    // window.
    if (!renderer) {
        std::fprintf(stderr, "the dialog \"%s\" cannot be shown: %s\n", dialog.caption.c_str(), SDL_GetError());
        return -1;
    }

    DialogState state(dialog);
    // The procedure initialises the state before the first Paint, so the first frame already shows
    // its values.
    procedure.Init(state);
    DialogPainter painter(renderer.get(), dialog, data_);
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    Uint32 windowId = SDL_GetWindowID(window.get());
    // Painting comes before each wait, so the dialog appears before any event arrives and every
    // handled event is redrawn on the next pass.
    while (!state.Ended()) {
        painter.Paint(state);
        SDL_RenderPresent(renderer.get());
        SDL_Event event;
        // SDL_WaitEvent returns 0 only on an error, never because time ran out.
        if (!SDL_WaitEvent(&event)) {
            std::fprintf(stderr, "the dialog \"%s\" lost its events: %s\n", dialog.caption.c_str(),
                         SDL_GetError());
            return -1;
        }
        // A result of 0 means the event raised nothing, so the procedure is not called.
        if (int command = Translate(event, windowId, state))
            procedure.Command(command, state);
    }
    // Result is read only after the loop has seen Ended.
    return state.Result();
}

} // namespace kollo2
