#pragma once
// The container of the three saved files: the text enciphered with DES-CBC
// under the game's key (zero IV), then the text's CRC-32/BZIP2, little-endian.
// The last plaintext block ends in a count of how many of its bytes are text;
// a text of a whole number of blocks gets one extra block with count 0.
#include <filesystem>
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

// With the game's own key. False (whyNot says why) when the file could not be written.
bool WriteText(const std::filesystem::path& path, std::string_view text, std::string* whyNot = nullptr);
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* whyNot = nullptr);

// The path of a saved file in the player's folder, or an empty path (which is
// neither read nor written) when there is no folder.
std::filesystem::path PathIn(const std::filesystem::path& folder, const char* fileName);
} // namespace SavedTextFile

} // namespace kollo2
