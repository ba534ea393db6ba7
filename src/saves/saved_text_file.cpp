#include "saves/saved_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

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
// mkstemp's six letters and digits after the name of the file being written.
constexpr std::string_view kTemporaryTail = ".XXXXXX";
constexpr auto kStaleAfter = std::chrono::minutes(1);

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

void Explain(std::string* whyNot, std::string reason)
{
    if (whyNot)
        *whyNot = std::move(reason);
}

std::optional<std::string> Fail(std::string* whyNot, const char* reason)
{
    Explain(whyNot, reason);
    return std::nullopt;
}

bool Refuse(std::string* whyNot, std::string reason)
{
    Explain(whyNot, std::move(reason));
    return false;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// The whole file, refused unread when it is bigger than longestFile.
std::optional<std::vector<uint8_t>> ReadAll(int fd, size_t longestFile, std::string* whyNot)
{
    struct stat about {};
    if (fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
        Explain(whyNot, "not a plain file");
        return std::nullopt;
    }
    const auto size = static_cast<uint64_t>(about.st_size);
    if (size > longestFile) {
        Explain(whyNot, std::to_string(size) + " bytes, more than the " + std::to_string(longestFile) +
                            " bytes the game writes there");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Explain(whyNot, std::string("cannot read the file: ") + std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0)
            break; // it shrank while we read: what is there decides
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// Writes, flushes to the disk and closes; empty when all went well, otherwise
// the step that failed and why.
std::string WriteAndClose(int fd, std::span<const uint8_t> bytes)
{
    const char* failedStep = !WriteAll(fd, bytes) ? "cannot write" : fsync(fd) != 0 ? "cannot flush" : nullptr;
    int error = errno;
    if (close(fd) != 0 && !failedStep) {
        failedStep = "cannot close";
        error = errno;
    }
    return failedStep ? std::string(failedStep) + ": " + std::strerror(error) : std::string();
}

// The rename itself lives in the folder: flush it too so that it survives a
// power cut. A folder that cannot be flushed still holds the new file.
void SyncFolderOf(const std::filesystem::path& path)
{
    std::filesystem::path folder = path.parent_path();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}
bool IsTemporaryOf(std::string_view name, std::string_view fileName)
{
    if (name.size() != fileName.size() + kTemporaryTail.size() || !name.starts_with(fileName) ||
        name[fileName.size()] != '.')
        return false;
    std::string_view tail = name.substr(fileName.size() + 1);
    return std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool IsTemporaryOfAny(std::string_view name, std::initializer_list<std::string_view> fileNames)
{
    return std::any_of(fileNames.begin(), fileNames.end(),
                       [name](std::string_view fileName) { return IsTemporaryOf(name, fileName); });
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

bool WriteText(const std::filesystem::path& path, std::string_view text, std::string* whyNot)
{
    if (path.empty())
        return Refuse(whyNot, "there is no folder for saved files");
    // The old file stays as it is until the new one is whole on the disk: a
    // full disk, a crash or a kill never leaves a truncated table behind.
    std::string temporary = path.string() + std::string(kTemporaryTail);
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Refuse(whyNot, "cannot create a file beside " + path.string() + ": " + std::strerror(errno));
    std::string failure = WriteAndClose(fd, Encode(text, GameKey()));
    if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        failure = std::string("cannot replace: ") + std::strerror(errno);
    if (!failure.empty()) {
        unlink(temporary.c_str());
        return Refuse(whyNot, path.string() + ": " + failure);
    }
    SyncFolderOf(path);
    return true;
}

std::optional<std::string> ReadText(const std::filesystem::path& path, size_t longestText, std::string* whyNot)
{
    int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(whyNot, "cannot open the file");
    std::optional<std::vector<uint8_t>> file = ReadAll(fd, LongestFile(longestText), whyNot);
    close(fd);
    if (!file)
        return std::nullopt;
    return Decode(*file, GameKey(), whyNot);
}

void RemoveStaleTemporaries(const std::filesystem::path& folder, std::initializer_list<std::string_view> fileNames)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto staleBefore = fs::file_time_type::clock::now() - kStaleAfter;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored; // one that cannot be looked at or removed stays for the next start
        if (IsTemporaryOfAny(it->path().filename().string(), fileNames) && it->is_regular_file(ignored) &&
            it->last_write_time(ignored) < staleBefore)
            fs::remove(it->path(), ignored);
    }
}

std::filesystem::path PathIn(const std::filesystem::path& folder, const char* fileName)
{
    return folder.empty() ? std::filesystem::path() : folder / fileName;
}
} // namespace SavedTextFile

} // namespace kollo2
