/*
 * Creates a temporary folder with mkdtemp and makes it XDG_DATA_HOME for the process. When a hard
 * level or screen size was given, it writes an options file holding them. The destructor removes
 * the folder and everything in it.
 */
#include "private_user_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/user_folder.h"
#include "saves/options_file.h"

namespace kollo2 {

namespace {
std::string TmpdirDescription()
{
    const char* tmpdir = std::getenv("TMPDIR");
    if (!tmpdir)
        return "not set";
    std::string quoted(1, '"');
    quoted.append(tmpdir).push_back('"');
    return quoted;
}
} // namespace

PrivateUserFolder::~PrivateUserFolder()
{
    std::error_code ignored;
    // folder_ is set only after mkdtemp succeeds, so a failed or skipped Create removes nothing,
    // and removal errors are ignored.
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ignored);
}

bool PrivateUserFolder::Create(const RunnerSettings& settings, std::string& error)
{
    std::error_code noTemporaryFolder;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(noTemporaryFolder);
    if (noTemporaryFolder) {
        error = "no temporary folder (TMPDIR is " + TmpdirDescription() + "): " + noTemporaryFolder.message();
        return false;
    }
    std::string pattern = (temporary / "kollo2-headless-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so pattern then holds the new folder's
    // name.
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder under " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    folder_ = pattern;
    // The third argument, 1, overwrites any XDG_DATA_HOME already set.
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    if (!settings.hardLevel && !settings.size)
        return true;
    GameOptions options;
    if (settings.hardLevel)
        options.hardLevel = *settings.hardLevel;
    if (settings.size) {
        options.screenWidth = settings.size->width;
        options.screenHeight = settings.size->height;
    }
    std::string whyNot;
    if (!WriteOptions(UserFolder(), options, &whyNot)) {
        error = "cannot write the options: " + whyNot;
        return false;
    }
    return true;
}

} // namespace kollo2
