/*
 * Parses one line of a headless script into a ScriptCommand. Words splits the line after cutting
 * it at '#', and the first word picks the command kind. A per-command parser then checks the
 * argument count and each value's range, filling only the fields that command uses. A blank or
 * comment-only line succeeds with the command reset to its defaults, and every failure leaves a
 * reason in error.
 */
#include "script_command.h"

#include <charconv>
#include <limits>
#include <utility>

#include "core/grid.h"
#include "platform/virtual_keys.h"

namespace kollo2 {

namespace {
std::vector<std::string_view> Words(std::string_view line)
{
    // Everything from the first '#' is dropped, even inside a type command's text.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    size_t at = 0;
    while (true) {
        // Words are separated by runs of spaces, tabs and carriage returns, so CRLF files parse
        // the same. Each word is a view into line and is valid only as long as that text.
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            return words;
        size_t end = line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end;
    }
}

template <typename Number>
bool ParseNumber(std::string_view word, Number& value)
{
    auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool ParseInteger(std::string_view word, long low, long high, long& value)
{
    // Both bounds are inclusive.
    return ParseNumber(word, value) && value >= low && value <= high;
}

// Checks how many arguments a command has; the reason names the command.
bool ArgumentCount(const std::vector<std::string_view>& words, size_t least, size_t most, std::string& error)
{
    // words[0] is the command, so words must not be empty. The messages read, for example, "hero
    // takes 2 arguments" or "new-game takes 0 to 2 arguments".
    size_t count = words.size() - 1;
    if (count >= least && count <= most)
        return true;
    std::string command(words[0]);
    if (most == 0)
        error = command + " takes no arguments";
    else if (least == most)
        error = command + " takes " + std::to_string(least) + (least == 1 ? " argument" : " arguments");
    else
        error = command + " takes " + std::to_string(least) + " to " + std::to_string(most) + " arguments";
    return false;
}

bool ParseCell(std::string_view rowWord, std::string_view columnWord, ScriptCommand& command, std::string& error)
{
    long row = 0, column = 0;
    // The row comes first, then the column, each from 0 to GridSize - 1.
    if (!ParseInteger(rowWord, 0, GridSize - 1, row) || !ParseInteger(columnWord, 0, GridSize - 1, column)) {
        error = "a cell is a row and a column from 0 to 29";
        return false;
    }
    command.row = static_cast<int>(row);
    command.column = static_cast<int>(column);
    return true;
}

bool ParseKeys(const std::vector<std::string_view>& words, ScriptCommand& command, std::string& error)
{
    // Every word after the command is a key. With no such words the list stays empty and parsing
    // succeeds, which release allows.
    for (size_t i = 1; i < words.size(); ++i) {
        int key = 0;
        if (!ParseKey(words[i], key)) {
            error = "unknown key '" + std::string(words[i]) +
                    "' (left right up down space escape enter tab, or a key code 0 to 259)";
            return false;
        }
        command.keys.push_back(key);
    }
    return true;
}

bool ParseNewGame(const std::vector<std::string_view>& words, ScriptCommand& command, std::string& error)
{
    if (!ArgumentCount(words, 0, 2, error))
        return false;
    // Omitted arguments keep level 1 and 5 lives. The lives bound at the int maximum keeps the
    // cast below exact.
    long level = 1, lives = 5;
    if (words.size() > 1 && !ParseInteger(words[1], 1, 40, level)) {
        error = "the level is a number from 1 to 40";
        return false;
    }
    if (words.size() > 2 && !ParseInteger(words[2], 1, std::numeric_limits<int>::max(), lives)) {
        error = "the lives are a number from 1 up";
        return false;
    }
    command.level = static_cast<int>(level);
    command.lives = static_cast<int>(lives);
    return true;
}

bool ParseSeconds(const std::vector<std::string_view>& words, ScriptCommand& command, std::string& error)
{
    if (!ArgumentCount(words, 1, 1, error))
        return false;
    // A day of frame time is far beyond any script; it keeps frame counts sane.
    if (!ParseNumber(words[1], command.seconds) || !(command.seconds >= 0.0 && command.seconds <= 86400.0)) {
        error = std::string(words[0]) + " takes seconds from 0 to 86400";
        return false;
    }
    return true;
}

bool ParseClick(const std::vector<std::string_view>& words, ScriptCommand& command, std::string& error)
{
    long x = 0, y = 0;
    if (!ArgumentCount(words, 2, 2, error))
        return false;
    // ArgumentCount has already passed, so words[1] and words[2] exist here.
    if (!ParseInteger(words[1], 0, 1000, x) || !ParseInteger(words[2], 0, 750, y)) {
        error = "a click is at x 0 to 1000 and y 0 to 750";
        return false;
    }
    command.x = static_cast<int>(x);
    command.y = static_cast<int>(y);
    return true;
}

// Typing keeps the spaces between the words.
std::string JoinedArguments(const std::vector<std::string_view>& words)
{
    std::string text;
    // Runs of separators between words become one space, so "type a   b" gives "a b", and leading
    // or trailing separators vanish.
    for (size_t i = 1; i < words.size(); ++i)
        text.append(i > 1 ? " " : "").append(words[i]);
    return text;
}

bool ParseFrames(const std::vector<std::string_view>& words, ScriptCommand& command, std::string& error)
{
    if (!ArgumentCount(words, 1, 1, error))
        return false;
    // The count is parsed straight into command.frames, which ParseInteger requires to be a long.
    if (!ParseInteger(words[1], 0, 100'000'000, command.frames)) {
        error = "frames takes a count from 0 to 100000000";
        return false;
    }
    return true;
}
} // namespace

bool ParseKey(std::string_view word, int& virtualKey)
{
    struct Named {
        std::string_view name;
        int key;
    };
    // Names are matched exactly, in lower case only, and before numbers. Any other word must be a
    // key code from 0 to Vk::Count - 1.
    static constexpr Named names[] = {{"left", Vk::Left},     {"right", Vk::Right},   {"up", Vk::Up},
                                      {"down", Vk::Down},     {"space", Vk::Space},   {"escape", Vk::Escape},
                                      {"enter", Vk::Return},  {"tab", Vk::Tab}};
    for (const Named& named : names) {
        if (word == named.name) {
            virtualKey = named.key;
            return true;
        }
    }
    long code = 0;
    if (!ParseInteger(word, 0, Vk::Count - 1, code))
        return false;
    virtualKey = static_cast<int>(code);
    return true;
}

bool ParseScriptLine(std::string_view line, ScriptCommand& command, std::string& error)
{
    using Kind = ScriptCommand::Kind;
    // The command is reset first so no field from an earlier line carries over, even when parsing
    // fails partway.
    command = {};
    std::vector<std::string_view> words = Words(line);
    if (words.empty())
        return true;
    std::string_view name = words[0];
    if (name == "new-game") {
        command.kind = Kind::NewGame;
        return ParseNewGame(words, command, error);
    }
    if (name == "hold") {
        command.kind = Kind::Hold;
        // hold needs at least one key, while release below accepts none.
        if (words.size() == 1) {
            error = "hold takes one key or more";
            return false;
        }
        return ParseKeys(words, command, error);
    }
    if (name == "release") {
        command.kind = Kind::Release;
        return ParseKeys(words, command, error);
    }
    if (name == "run") {
        command.kind = Kind::Run;
        return ParseSeconds(words, command, error);
    }
    if (name == "bot") {
        command.kind = Kind::Bot;
        return ParseSeconds(words, command, error);
    }
    if (name == "clock") {
        command.kind = Kind::Clock;
        return ParseSeconds(words, command, error);
    }
    if (name == "frames") {
        command.kind = Kind::Frames;
        return ParseFrames(words, command, error);
    }
    if (name == "hero") {
        command.kind = Kind::Hero;
        // The && stops before ParseCell when the count is wrong, so words[1] and words[2] are read
        // only when present.
        return ArgumentCount(words, 2, 2, error) && ParseCell(words[1], words[2], command, error);
    }
    if (name == "bonus") {
        command.kind = Kind::Bonus;
        // The bonus model is the first argument and the cell follows it. The model word is stored
        // as written, with no check.
        if (!ArgumentCount(words, 3, 3, error) || !ParseCell(words[2], words[3], command, error))
            return false;
        command.model = words[1];
        return true;
    }
    // The commands that print a line and take no arguments.
    static constexpr std::pair<std::string_view, Kind> Printers[] = {
        {"state", Kind::State}, {"grid", Kind::Grid}, {"widgets", Kind::Widgets}, {"memory", Kind::Memory}};
    // state, grid, widgets and memory differ only in kind, so one table handles all four.
    for (const auto& [word, kind] : Printers)
        if (name == word) {
            command.kind = kind;
            return ArgumentCount(words, 0, 0, error);
        }
    if (name == "click") {
        command.kind = Kind::Click;
        return ParseClick(words, command, error);
    }
    if (name == "press") {
        command.kind = Kind::Press;
        if (!ArgumentCount(words, 1, 1, error))
            return false;
        // press takes a single word, unlike type, which joins all its words.
        command.text = words[1];
        return true;
    }
    if (name == "type") {
        command.kind = Kind::Type;
        if (words.size() == 1) {
            error = "type takes the characters to type";
            return false;
        }
        command.text = JoinedArguments(words);
        return true;
    }
    if (name == "shot") {
        command.kind = Kind::Shot;
        if (!ArgumentCount(words, 1, 1, error))
            return false;
        // The file name is one word, so it cannot contain spaces.
        command.file = words[1];
        return true;
    }
    // An unknown name leaves command at its reset defaults.
    error = "unknown command '" + std::string(name) + "'";
    return false;
}

} // namespace kollo2
