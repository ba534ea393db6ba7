/*
 * Reads data files whole into a byte vector or string, refusing anything but a regular file and
 * anything beyond a size limit, and vets names taken from data files before they are joined to a
 * folder. ReadBounded does the reading for all three readers; DataNameProblem does the name
 * checks, which RequireDataName turns into a fatal data error and DataFilePath applies before
 * joining.
 */
#include "platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/fatal_error.h"

namespace kollo2 {

namespace {
// Closes its descriptor on every return path of ReadBounded; copying is deleted so it is closed
// only once.
class OpenFile {
public:
    // Non-blocking, so that a named pipe cannot hold the game before it is refused.
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return fd_; }

private:
    int fd_;
};

// Bytes is any container with clear, resize, size and data; on every failure it is left empty and
// reason holds errno's text or the limit.
template <typename Bytes>
bool ReadBounded(const std::string& path, uint64_t maxBytes, Bytes& bytes, std::string& reason)
{
    bytes.clear();
    OpenFile file(path);
    struct stat status {};
    // A failed open leaves the descriptor negative, so fstat is skipped and errno keeps open's
    // error.
    if (file.Descriptor() < 0 || ::fstat(file.Descriptor(), &status) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<uint64_t>(status.st_size) > maxBytes) {
        reason = tooLarge;
        return false;
    }
    // The size is only a hint: the file may change while it is read, so read
    // to its end but never past the limit.
    bytes.resize(static_cast<size_t>(status.st_size));
    size_t filled = 0;
    for (;;) {
        // A full buffer grows by up to 64 KiB but never beyond maxBytes + 1, so one byte past the
        // limit shows overflow: with maxBytes 100 and a stated size of 100 the buffer grows to
        // 101, and if a byte arrives the next pass refuses.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                bytes.clear();
                reason = tooLarge;
                return false;
            }
            bytes.resize(std::min<uint64_t>(maxBytes + 1, bytes.size() + 65536));
        }
        ssize_t got = ::read(file.Descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = std::strerror(errno);
            bytes.clear();
            return false;
        }
        // End of file; the buffer is then trimmed to the bytes actually read.
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return true;
}
} // namespace

bool ReadDataFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes, std::string& reason)
{
    return ReadBounded(path, maxBytes, bytes, reason);
}

bool ReadDataFile(const std::string& path, uint64_t maxBytes, std::string& bytes, std::string& reason)
{
    return ReadBounded(path, maxBytes, bytes, reason);
}

bool ReadDataText(const std::string& path, std::string& text, std::string& reason)
{
    return ReadBounded(path, TextDataLimit, text, reason);
}

std::string DataNameProblem(std::string_view name)
{
    if (name.find('\0') != std::string_view::npos)
        return "holds a NUL character";
    // The original data was written on Windows: either slash separates parts.
    if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        return "is an absolute name";
    size_t start = 0;
    // Running while start <= size gives a trailing slash, and an empty name, one last empty part,
    // which passes; "a/../b" fails at its second part.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..")
            return "leaves the data folder";
        if (part.size() > NAME_MAX)
            return "has a part longer than " + std::to_string(NAME_MAX) + " characters";
        start = end + 1;
    }
    return {};
}

void RequireDataName(const std::string& name, const std::string& heldBy)
{
    if (std::string problem = DataNameProblem(name); !problem.empty())
        FatalDataError(heldBy, "the file name \"" + name + "\" " + problem);
}

std::string DataFilePath(const std::string& folder, const std::string& name, const std::string& heldBy)
{
    RequireDataName(name, heldBy);
    return folder + "/" + name;
}

} // namespace kollo2
