#pragma once
// The game's fatal paths (a data file that is missing or unusable) end the
// program with status 1 after the display shell's clean-up, which it registers here.
#include <functional>
#include <string>

namespace kollo2 {

// The exit status of a program that failed: no window, no device, a failed
// frame, a fatal error.
constexpr int FailureExitStatus = 1;

void SetFatalCleanup(std::function<void()> cleanup);

// Runs the registered clean-up once and exits with status 1.
[[noreturn]] void FatalExit();

// Prints the text to standard error, shows it in a message box when a display
// is there, then FatalExit.
[[noreturn]] void FatalErrorBox(const std::string& text, const std::string& caption);

// A data file the game cannot do without is missing or unusable: "file: reason"
// through FatalErrorBox.
[[noreturn]] void FatalDataError(const std::string& file, const std::string& reason);

} // namespace kollo2
