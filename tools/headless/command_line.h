#pragma once
// kollo2-headless [--data DIR] [--seed N] [--step SECONDS] [--hard 0|1|2] [--gl] [--player-files] [SCRIPT]
#include <cstdint>
#include <optional>
#include <string>

namespace kollo2 {

struct RunnerSettings {
    std::string dataFolder;        // empty: the one the game finds beside its program
    std::optional<uint32_t> seed;  // none: the time, as the game does
    double step = 1.0 / 60.0;      // the frame time, seconds
    std::optional<int> hardLevel;  // none: the options' own
    bool gl = false;               // draw through OpenGL into a window instead of recording
    bool playerFiles = false;      // the player's own saved files instead of a private folder
    std::string script;            // empty: standard input
};

// False with the reason for a command line the runner cannot follow.
bool ParseCommandLine(int argc, const char* const* argv, RunnerSettings& settings, std::string& error);

extern const char* const RunnerUsage;

} // namespace kollo2
