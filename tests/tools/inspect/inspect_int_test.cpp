// kollo2-inspect on an image list prints the three state lists the game reads.
#include <gtest/gtest.h>

#include <filesystem>
#include "support/inspect_tool.h"
#include "support/temp_folder.h"

using kollo2::TempFolder;
using kollo2::WriteText;


TEST(InspectImageList, PrintsTheThreeStateListsInAnimationOrder)
{
    // The fixture names five pictures over three states; each state prints on its own line with
    // its count and its names in the file's order.
    InspectResult result = Inspect(FIXTURES_DIR "/widgets/button.int");
    EXPECT_EQ(result.status, 0);
    // The last line sums the names and checks each picture against the list's folder.
    EXPECT_NE(result.output.find("onFree (1): button_free.tga\n"
                                 "onMouse (3): button_mouse0.tga button_mouse1.tga button_mouse2.tga\n"
                                 "onClick (1): button_click.tga\n"
                                 "5 pictures named, all present\n"),
              std::string::npos)
        << result.output;
}

TEST(InspectImageList, ShowsWordsBeforeTheFirstKeywordAndMissingPictures)
{
    // In this fixture, words come before the first keyword; they are reported, and the test
    // matches only the end of the line that lists them.
    InspectResult leading = Inspect(FIXTURES_DIR "/widgets/leading.int");
    EXPECT_EQ(leading.status, 0);
    EXPECT_NE(leading.output.find("onMouse (1): button_mouse0.tga\n"), std::string::npos) << leading.output;
    EXPECT_NE(leading.output.find("before the first keyword"), std::string::npos) << leading.output;
    EXPECT_NE(leading.output.find("): button_free.tga button_click.tga\n"), std::string::npos) << leading.output;
    // A picture named in the list but absent beside it is reported, yet the status stays 0.
    InspectResult broken = Inspect(FIXTURES_DIR "/widgets/missing_picture.int");
    EXPECT_EQ(broken.status, 0);
    EXPECT_NE(broken.output.find("missing beside the list (1): nowhere.tga"), std::string::npos) << broken.output;
}

TEST(InspectImageList, AFileThatCannotBeOpenedFails)
{
    // A file that cannot be opened gives a non-zero status, and the output names the file.
    InspectResult result = Inspect(FIXTURES_DIR "/widgets/absent.int");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("absent.int"), std::string::npos) << result.output;
}

// The game ends on such a name; the inspector says what is wrong with it and
// goes on with the other names.
TEST(InspectImageList, ANameTooLongForAFileIsReportedNotAborted)
{
    TempFolder folder;
    // 300 letters plus ".tga" is far past the 255 allowed for one part of a name.
    const std::string longName(300, 'a');
    WriteText(folder / "long.int", "onFree " + longName + ".tga ok.tga\n");
    InspectResult result = Inspect((folder / "long.int").string());
    // Status 1 flags the bad name; ok.tga is still checked and reported missing, and both names
    // count in the total.
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("has a part longer than 255 characters"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("2 pictures named, missing beside the list (1): ok.tga"), std::string::npos)
        << result.output;
}
