#pragma once
// The player's own files hold what the player cannot get back: a file the game
// cannot use is moved aside instead of being overwritten by the next write,
// whatever fails to save is said on standard error, and a starting game clears
// what writes killed half-way left behind.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kollo2 {

// The text of a player's file; nothing when it is missing, or when it is there
// but cannot be read, is bigger than a text of longestText bytes makes it, or
// fails the container's checks: such a file is set aside.
std::optional<std::string> ReadPlayerFile(const std::filesystem::path& path, size_t longestText);

// Moves a player's file the game cannot use to a name beside it that says so
// and when ("table.dat.damaged-2026-12-17", then "-2", "-3", ... the same day)
// and says so on standard error, with why.
void SetAsideDamaged(const std::filesystem::path& path, const std::string& why);

// "kollo2: WHAT could not be saved: WHY" on standard error.
void ReportNotSaved(const char* what, const std::string& whyNot);

// What a program that writes the player's files does first: a write past the
// process's file-size limit then fails like one on a full disk (the old file
// stays) instead of killing the program, and the temporary files of writes
// killed half-way are removed from the folder.
void PreparePlayerFiles(const std::filesystem::path& folder);

} // namespace kollo2
