#pragma once
// The copies of a player's file that the game set aside as damaged, by name.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> SetAsideCopies(const std::filesystem::path& folder, const std::string& fileName)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(fileName + ".damaged-"))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
