/*
 * Points XDG_DATA_HOME at a fresh temporary folder, asks UserFolder for the game's folder, puts
 * the variable back as it was, then checks the path and that the folder was created.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/user_folder.h"
#include "support/temp_folder.h"

using namespace kollo2;

TEST(UserFolder, IsTheGameFolderUnderXdgDataHomeAndExists)
{
    TempFolder home;
    const char* previous = std::getenv("XDG_DATA_HOME");
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);

    std::filesystem::path folder = UserFolder();

    if (previous)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // The trailing slash belongs to the expected path: filesystem paths compare element by
    // element, so a result without it would not be equal.
    EXPECT_EQ(folder, home.Path() / "ZentariKollo2/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}
