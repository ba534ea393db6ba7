#pragma once
// Every read of a game data file goes through here: a data folder may hold
// anything (a link to a device, a huge or growing file), so only regular files
// are read, and never more than their kind can sensibly need.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kollo2 {

// Description, lights, map, block, glyph width and image list files.
constexpr uint64_t TextDataLimit = uint64_t(4) << 20;
// Models, meshes and pictures.
constexpr uint64_t BinaryDataLimit = uint64_t(64) << 20;

// Reads the whole file at path when it is a regular file of at most maxBytes;
// else false with the reason.
bool ReadDataFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes, std::string& reason);
bool ReadDataFile(const std::string& path, uint64_t maxBytes, std::string& bytes, std::string& reason);
// A text data file, within TextDataLimit.
bool ReadDataText(const std::string& path, std::string& text, std::string& reason);

// Why a name read from a data file cannot name a file inside the data folder
// (absolute, a ".." part, a NUL, a part longer than a file name can be), or
// empty when it can.
std::string DataNameProblem(std::string_view name);

// A name that leaves the data folder is a fatal data error naming heldBy.
void RequireDataName(const std::string& name, const std::string& heldBy);

// folder + "/" + name for a name read from the data file heldBy; a name that
// leaves the data folder is a fatal data error naming heldBy.
std::string DataFilePath(const std::string& folder, const std::string& name, const std::string& heldBy);

} // namespace kollo2
