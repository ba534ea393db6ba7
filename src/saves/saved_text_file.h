#pragma once
// The container of the three saved files: the text enciphered with DES-CBC
// under the game's key (zero IV), then the text's CRC-32/BZIP2, little-endian.
// The last plaintext block ends in a count of how many of its bytes are text;
// a text of a whole number of blocks gets one extra block with count 0.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "saves/des_cipher.h"

namespace kollo2 {

namespace SavedTextFile {
std::vector<uint8_t> Encode(std::string_view text, const DesBlock& key);
// Nothing for a short, damaged or foreign file; whyNot (when given) says which check failed.
std::optional<std::string> Decode(std::span<const uint8_t> file, const DesBlock& key,
                                  std::string* whyNot = nullptr);

// The size of the file that holds a text of that many bytes at most.
constexpr size_t LongestFile(size_t longestText) { return longestText - longestText % 8 + 8 + 4; }
// For readers that take a file of any size (the inspector).
constexpr size_t AnyLength = std::numeric_limits<size_t>::max() - 16;

// With the game's own key. False (whyNot says why) when the file could not be
// written; the file that was there is then left as it was.
[[nodiscard]] bool WriteText(const std::filesystem::path& path, std::string_view text, std::string* whyNot = nullptr);
// Nothing (whyNot says why) for a missing, unreadable, short, damaged or
// foreign file, and for one too big to hold a text of longestText bytes, which
// is refused before it is read.
std::optional<std::string> ReadText(const std::filesystem::path& path, size_t longestText,
                                    std::string* whyNot = nullptr);

// Removes the temporary files that writes of these files left in the folder
// when they were killed half-way, once they are a minute old: a write in
// progress takes far less.
void RemoveStaleTemporaries(const std::filesystem::path& folder, std::initializer_list<std::string_view> fileNames);

// The path of a saved file in the player's folder, or an empty path (which is
// neither read nor written) when there is no folder.
std::filesystem::path PathIn(const std::filesystem::path& folder, const char* fileName);
} // namespace SavedTextFile

} // namespace kollo2
