#include "saves/saved_text_file.h"

#include <fstream>
#include <iterator>
#include <random>

#include "saves/crc32.h"

namespace kollo2 {

// The key comes from the build (KOLLO2_SAVE_KEY, seven lower-case letters) so
// that it is not written in the sources.
#ifndef KOLLO2_SAVE_KEY
#error "KOLLO2_SAVE_KEY must be defined by the build"
#endif

namespace SavedTextFile {
namespace {
constexpr size_t kBlock = 8;
constexpr size_t kCrcBytes = 4;
constexpr DesBlock kZeroIv{};

DesBlock GameKey()
{
    static_assert(sizeof(KOLLO2_SAVE_KEY) == 8, "the saved-file key is seven letters");
    DesBlock key{};
    for (size_t i = 0; i < 7; ++i)
        key[i] = static_cast<uint8_t>(KOLLO2_SAVE_KEY[i]);
    return key;
}

uint8_t FillerByte()
{
    static std::minstd_rand generator{std::random_device{}()};
    return static_cast<uint8_t>(generator());
}

std::string_view AsChars(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::string> Fail(std::string* whyNot, const char* reason)
{
    if (whyNot)
        *whyNot = reason;
    return std::nullopt;
}
} // namespace

std::vector<uint8_t> Encode(std::string_view text, const DesBlock& key)
{
    size_t tail = text.size() % kBlock;
    std::vector<uint8_t> plain(text.begin(), text.end());
    plain.resize(text.size() - tail + kBlock);
    for (size_t i = text.size(); i + 1 < plain.size(); ++i)
        plain[i] = FillerByte();
    plain.back() = static_cast<uint8_t>(tail);

    std::vector<uint8_t> file = DesCipher(key).EncryptCbc(plain, kZeroIv);
    uint32_t crc = Crc32Bzip2(text);
    for (size_t i = 0; i < kCrcBytes; ++i)
        file.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return file;
}

std::optional<std::string> Decode(std::span<const uint8_t> file, const DesBlock& key, std::string* whyNot)
{
    if (file.size() < kBlock + kCrcBytes)
        return Fail(whyNot, "shorter than 12 bytes");
    size_t cipherBytes = (file.size() - kCrcBytes) / kBlock * kBlock;
    std::vector<uint8_t> plain = DesCipher(key).DecryptCbc(file.first(cipherBytes), kZeroIv);

    // The count must name bytes of the last block: anything else would reach
    // past the deciphered text, so it marks a damaged or foreign file.
    auto count = static_cast<int8_t>(plain.back());
    if (count < 0 || count >= static_cast<int>(kBlock))
        return Fail(whyNot, "the length count in the last block is out of range");
    plain.resize(cipherBytes - kBlock + static_cast<size_t>(count));

    uint32_t stored = 0;
    for (size_t i = 0; i < kCrcBytes; ++i)
        stored |= uint32_t(file[file.size() - kCrcBytes + i]) << (8 * i);
    std::string text(AsChars(plain));
    if (Crc32Bzip2(text) != stored)
        return Fail(whyNot, "the CRC does not match the deciphered text");
    return text;
}

void WriteText(const std::filesystem::path& path, std::string_view text)
{
    if (path.empty())
        return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    std::vector<uint8_t> file = Encode(text, GameKey());
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* whyNot)
{
    std::ifstream in;
    if (!path.empty())
        in.open(path, std::ios::binary);
    if (!in.is_open())
        return Fail(whyNot, "cannot open the file");
    std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Decode(file, GameKey(), whyNot);
}

std::filesystem::path PathIn(const std::filesystem::path& folder, const char* fileName)
{
    return folder.empty() ? std::filesystem::path() : folder / fileName;
}
} // namespace SavedTextFile

} // namespace kollo2
