/*
 * Turns the runner's arguments into RunnerSettings, checking each option's value and range as it
 * is read. It also refuses combinations that would rewrite the player's own options. Any refusal
 * leaves a reason in error.
 */
#include "command_line.h"

#include <charconv>
#include <string_view>

namespace kollo2 {

const char* const RunnerUsage =
    "usage: kollo2-headless [--data DIR] [--seed N] [--step SECONDS] [--hard 0|1|2] [--size WxH] [--gl] "
    "[--player-files] [SCRIPT]";

namespace {
template <typename Number>
bool ParseNumber(std::string_view word, Number& value)
{
    // The whole word must be a number, so "12x" or an empty word fails, since the parse has to
    // stop exactly at the end.
    auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// One of the resolutions the game offers.
bool ParseScreenSize(std::string_view word, ScreenSize& size)
{
    // The word is split at the first 'x', and only the three listed resolutions are accepted, so
    // "800x601" fails even though both numbers parse.
    size_t x = word.find('x');
    if (x == std::string_view::npos || !ParseNumber(word.substr(0, x), size.width) ||
        !ParseNumber(word.substr(x + 1), size.height))
        return false;
    return (size.width == 640 && size.height == 480) || (size.width == 800 && size.height == 600) ||
           (size.width == 1024 && size.height == 768);
}
} // namespace

bool ParseCommandLine(int argc, const char* const* argv, RunnerSettings& settings, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        bool takesValue =
            word == "--data" || word == "--seed" || word == "--step" || word == "--hard" || word == "--size";
        // This is checked before any argv[++i], so a value is never read past the last argument.
        if (takesValue && i + 1 == argc) {
            error = std::string(word) + " needs a value";
            return false;
        }
        if (word == "--data") {
            settings.dataFolder = argv[++i];
        } else if (word == "--seed") {
            // Parsing into uint32_t refuses a minus sign and anything above 4294967295.
            uint32_t seed = 0;
            if (!ParseNumber(std::string_view(argv[++i]), seed)) {
                error = "--seed takes a whole number from 0 to 4294967295";
                return false;
            }
            settings.seed = seed;
        } else if (word == "--step") {
            double step = 0.0;
            // Above a second a frame means nothing to the game (play clamps it
            // to 0.05); far below a millisecond `run` takes billions of frames,
            // or none once the frame counter's ticks lose the step.
            if (!ParseNumber(std::string_view(argv[++i]), step) || !(step >= 0.001 && step <= 1.0)) {
                error = "--step takes seconds from 0.001 up to 1";
                return false;
            }
            settings.step = step;
        } else if (word == "--hard") {
            int hard = 0;
            if (!ParseNumber(std::string_view(argv[++i]), hard) || hard < 0 || hard > 2) {
                error = "--hard takes 0, 1 or 2";
                return false;
            }
            settings.hardLevel = hard;
        } else if (word == "--size") {
            // emplace() makes the size present before it is parsed, and on failure the function
            // returns false at once.
            if (!ParseScreenSize(argv[++i], settings.size.emplace())) {
                error = "--size takes 640x480, 800x600 or 1024x768";
                return false;
            }
        } else if (word == "--gl") {
            settings.gl = true;
        } else if (word == "--player-files") {
            settings.playerFiles = true;
        } else if (word.starts_with("-")) {
            error = "unknown option " + std::string(word);
            return false;
        } else if (!settings.script.empty()) {
            error = "one script at most";
            return false;
        } else {
            settings.script = word;
        }
    }
    // These checks come after the loop, so the order of the options on the line does not matter.
    if (settings.playerFiles && settings.hardLevel) {
        error = "--hard would change the player's options: with --player-files their own hard level holds";
        return false;
    }
    if (settings.playerFiles && settings.size) {
        error = "--size would change the player's options: with --player-files their own screen size holds";
        return false;
    }
    return true;
}

} // namespace kollo2
