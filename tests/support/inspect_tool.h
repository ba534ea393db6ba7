#pragma once
// Runs kollo2-inspect on one file, as a developer would, and keeps what it
// prints (standard output and error together) and its exit status.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct InspectResult {
    int status = -1;
    std::string output;
};

inline InspectResult Inspect(const std::string& file)
{
    std::string command = std::string(TOOLS_DIR) + "/kollo2-inspect '" + file + "' 2>&1";
    InspectResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}
