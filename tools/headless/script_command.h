#pragma once
// One line of a runner script: a command word and its arguments, `#` to the
// end of the line being a comment.
#include <string>
#include <string_view>
#include <vector>

namespace kollo2 {

struct ScriptCommand {
    enum class Kind { Nothing, NewGame, Hold, Release, Run, Frames, Hero, Bonus, State, Grid, Shot, Click, Press, Type, Widgets, Bot, Clock, Memory };
    Kind kind = Kind::Nothing;
    int level = 1;
    int lives = 5;
    std::vector<int> keys; // virtual-key codes; release with none means all
    double seconds = 0.0;
    long frames = 0;
    int row = 0;
    int column = 0;
    int x = 0; // a click's point in the menus' 1000 by 750 units
    int y = 0;
    std::string model;
    std::string file;
    std::string text; // press: an image list; type: the characters
};

// Kind Nothing for a blank or comment line; false with the reason for a line
// that is no command the runner knows, or whose arguments do not fit it.
bool ParseScriptLine(std::string_view line, ScriptCommand& command, std::string& error);

// A key name (left right up down space escape enter tab) or a virtual-key
// code 0..259; false when it is neither.
bool ParseKey(std::string_view word, int& virtualKey);

} // namespace kollo2
