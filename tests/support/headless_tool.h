#pragma once
// Runs kollo2-headless on a script, as a developer or a test driver would, and
// keeps its standard output lines, standard error and exit status; and reads
// single fields out of its JSON lines.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

struct HeadlessRun {
    int status = -1;
    std::vector<std::string> lines; // standard output, line by line
    std::string errors;
};

struct HeadlessCall {
    std::vector<std::string> arguments; // before the script
    bool scriptOnStandardInput = false;
    std::filesystem::path folder;       // where it runs; a temporary one when empty
    bool folderDeleted = false;         // the folder is removed under it before it starts
    std::vector<std::pair<std::string, std::string>> environment; // set for the runner alone
};

inline std::string ShellQuoted(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline HeadlessRun RunHeadless(const std::string& script, const HeadlessCall& call = {})
{
    namespace fs = std::filesystem;
    kollo2::TempFolder files; // the script and standard error, whatever folder it runs in
    const fs::path folder = call.folder.empty() ? files.Path() : call.folder;
    const fs::path scriptPath = files / "script";
    const fs::path errorPath = files / "errors";
    kollo2::WriteText(scriptPath, script);

    std::string command = "cd " + ShellQuoted(folder.string()) + " && ";
    if (call.folderDeleted)
        command += "rmdir " + ShellQuoted(folder.string()) + " && ";
    for (const auto& [name, value] : call.environment)
        command += name + "=" + ShellQuoted(value) + " ";
    command += ShellQuoted(TOOLS_DIR "/kollo2-headless");
    for (const std::string& argument : call.arguments)
        command.append(" ").append(ShellQuoted(argument));
    command += (call.scriptOnStandardInput ? " < " : " ") + ShellQuoted(scriptPath.string());
    command += " 2>" + ShellQuoted(errorPath.string());

    HeadlessRun run;
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        int raw = pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    run.errors = kollo2::ReadText(errorPath);
    return run;
}

inline HeadlessRun RunHeadless(const std::string& script, std::vector<std::string> arguments)
{
    HeadlessCall call;
    call.arguments = std::move(arguments);
    return RunHeadless(script, call);
}

// The closing quote of the JSON string that opens at `quote`.
inline size_t JsonStringEnd(const std::string& line, size_t quote)
{
    for (size_t i = quote + 1; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            return i;
    }
    return line.size();
}

// Where what starts at `start` ends: at the comma or closing bracket of the
// level it stands at, its strings, arrays and objects passed over whole.
inline size_t JsonValueEnd(const std::string& line, size_t start)
{
    int inner = 0;
    for (size_t i = start; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"')
            i = JsonStringEnd(line, i);
        else if (c == '[' || c == '{')
            ++inner;
        else if ((c == ']' || c == '}') && inner-- == 0)
            return i;
        else if (c == ',' && inner == 0)
            return i;
    }
    return line.size();
}

// The raw text of a field's value in a JSON line ("3", "\"play\"", "[1,2]",
// "null"); empty when the line has no such field at its top level.
inline std::string JsonField(const std::string& line, const std::string& name)
{
    const std::string key = "\"" + name + "\":";
    const size_t open = line.find('{');
    if (open == std::string::npos)
        return {};
    // Member after member of the top object: a member ends where its value does.
    for (size_t i = open + 1; i < line.size();) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const size_t end = JsonValueEnd(line, i);
        if (line.compare(i, key.size(), key) == 0)
            return line.substr(i + key.size(), end - i - key.size());
        if (end >= line.size() || line[end] != ',')
            break;
        i = end + 1;
    }
    return {};
}
