#include "private_user_folder.h"

#include <cstdlib>

#include "platform/user_folder.h"
#include "saves/options_file.h"

namespace kollo2 {

PrivateUserFolder::~PrivateUserFolder()
{
    std::error_code ignored;
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ignored);
}

bool PrivateUserFolder::Create(std::optional<int> hardLevel, std::string& error)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kollo2-headless-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder under " + std::filesystem::temp_directory_path().string();
        return false;
    }
    folder_ = pattern;
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    if (hardLevel) {
        GameOptions options;
        options.hardLevel = *hardLevel;
        std::string whyNot;
        if (!WriteOptions(UserFolder(), options, &whyNot)) {
            error = "cannot set the hard level: " + whyNot;
            return false;
        }
    }
    return true;
}

} // namespace kollo2
