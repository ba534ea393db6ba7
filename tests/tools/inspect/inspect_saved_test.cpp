// kollo2-inspect shows the deciphered text of a saved file, or says it cannot be read.
#include <gtest/gtest.h>

#include "saves/options_file.h"
#include "saves/score_table.h"
#include "support/inspect_tool.h"
#include "support/temp_folder.h"

using namespace kollo2;

TEST(InspectSaved, ShowsTheTextWithItsTabsAndWhatTheGameReads)
{
    TempFolder folder;
    // Default options are written, then shown by the inspector with their tabs spelled out as
    // <TAB>.
    ASSERT_TRUE(WriteOptions(folder.Path(), GameOptions{}));
    InspectResult options = Inspect((folder / "options.dat").string());
    EXPECT_EQ(options.status, 0) << options.output;
    EXPECT_NE(options.output.find("text 26 bytes\n255<TAB>1<TAB>100<TAB>1<TAB>100<TAB>1<TAB>800<TAB>600<TAB>\n"),
              std::string::npos)
        << options.output;
    // The screen line is read from the last two values of the text.
    EXPECT_NE(options.output.find("screen 800 x 600"), std::string::npos) << options.output;

    ScoreTable table;
    // Adding a score writes table.dat beside options.dat; the entry line ends in <LF>.
    ASSERT_TRUE(table.Add(folder.Path(), "ann", 250));
    InspectResult scores = Inspect((folder / "table.dat").string());
    EXPECT_EQ(scores.status, 0) << scores.output;
    EXPECT_NE(scores.output.find("2000-Feb-21<TAB>ann<TAB>1<TAB>250<LF>\n"), std::string::npos) << scores.output;
}

TEST(InspectSaved, ADamagedFileIsReportedWithAFailingStatus)
{
    TempFolder folder;
    ASSERT_TRUE(WriteOptions(folder.Path(), GameOptions{}));
    std::vector<uint8_t> bytes = ReadBytes(folder / "options.dat");
    // Flipping one bit of the first byte is enough to make the CRC check fail.
    bytes[0] ^= 0x10;
    WriteBytes(folder / "options.dat", bytes);
    InspectResult damaged = Inspect((folder / "options.dat").string());
    EXPECT_NE(damaged.status, 0);
    EXPECT_NE(damaged.output.find("cannot be read as a saved file: the CRC does not match"), std::string::npos)
        << damaged.output;
    // No part of the text is shown once the check fails, so the options' 255 does not appear.
    EXPECT_EQ(damaged.output.find("255"), std::string::npos) << damaged.output;
}
