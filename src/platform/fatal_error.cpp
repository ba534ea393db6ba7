/*
 * Keeps one clean-up handler for the fatal paths and ends the program through it. SetFatalCleanup
 * stores the handler, and FatalExit takes it, runs it and exits with status 1. The two error
 * functions report first, to standard error and then in a message box, and only then call
 * FatalExit.
 */
#include "platform/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/message_box.h"

namespace kollo2 {

namespace {
// A function-local static, so the handler exists before any caller registers one, whatever the
// order of static initialisation.
std::function<void()>& Cleanup()
{
    static std::function<void()> cleanup;
    return cleanup;
}
} // namespace

void SetFatalCleanup(std::function<void()> cleanup) { Cleanup() = std::move(cleanup); }

void FatalExit()
{
    // Take the handler first so a fatal error inside the clean-up cannot loop.
    std::function<void()> cleanup = std::exchange(Cleanup(), nullptr);
    if (cleanup)
        cleanup();
    std::fflush(stdout);
    std::exit(FailureExitStatus);
}

void FatalErrorBox(const std::string& text, const std::string& caption)
{
    // Printed before the box is shown, so the text survives even when no message box can appear.
    std::fprintf(stderr, "%s\n", text.c_str());
    ShowMessageBox(MessageBoxIcon::Error, caption, text);
    FatalExit();
}

void FatalDataError(const std::string& file, const std::string& reason)
{
    FatalErrorBox(file + ": " + reason, "Error");
}

} // namespace kollo2
