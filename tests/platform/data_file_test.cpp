/*
 * Checks the data-file layer: ReadDataFile against a size limit and the kind of file,
 * ReadDataText, the rules DataNameProblem applies to names inside the data folder, and
 * DataFilePath, which joins a good name to a folder and exits with code 1 on a bad one. Parameter
 * tables pair each input with its expected result and exact reason text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// reason is the exact text ReadDataFile must leave, empty when the read succeeds.
struct ReadCase {
    const char* name;
    std::string path; // empty: a file of 11 bytes in a fresh folder
    uint64_t limit;
    bool read;
    const char* reason;
};

class DataFileReads : public testing::TestWithParam<ReadCase> {};

// A data folder may hold a link to a device or a file far larger than its
// kind: neither is read without limit.
TEST_P(DataFileReads, OnlyRegularFilesWithinTheLimitAreRead)
{
    const ReadCase& c = GetParam();
    TempFolder folder;
    WriteText(folder / "eleven.txt", "hello world");
    // Cases with an empty path read the 11-byte "hello world" file.
    const std::string path = c.path.empty() ? (folder / "eleven.txt").string() : c.path;
    // bytes starts non-empty so the test can see that a refused read leaves it empty and a good
    // one replaces it with the file's 11 bytes.
    std::vector<uint8_t> bytes{1, 2, 3};
    std::string reason;
    EXPECT_EQ(ReadDataFile(path, c.limit, bytes, reason), c.read);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(bytes.size(), c.read ? 11u : 0u);
}

// A limit equal to the size is accepted and one byte less is refused; the device and the folder
// are refused by kind whatever the limit; a missing file reports the system's error text.
INSTANTIATE_TEST_SUITE_P(
    Files, DataFileReads,
    testing::Values(ReadCase{"AtTheLimit", "", 11, true, ""},
                    ReadCase{"OverTheLimit", "", 10, false, "larger than 10 bytes"},
                    ReadCase{"EndlessDevice", "/dev/zero", BinaryDataLimit, false, "not a regular file"},
                    ReadCase{"Folder", "/", BinaryDataLimit, false, "not a regular file"},
                    ReadCase{"Missing", "/nonexistent/kollo2/none.x", BinaryDataLimit, false,
                             "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileText, ReadsTheWholeText)
{
    TempFolder folder;
    WriteText(folder / "a.txt", "one\ntwo\n");
    std::string text, reason;
    ASSERT_TRUE(ReadDataText((folder / "a.txt").string(), text, reason)) << reason;
    EXPECT_EQ(text, "one\ntwo\n");
}

struct NameCase {
    std::string name;
    // The expected problem text, empty for an accepted name.
    std::string problem;
};

class DataNames : public testing::TestWithParam<NameCase> {};

TEST_P(DataNames, OnlyNamesInsideTheDataFolderAreAccepted)
{
    EXPECT_EQ(DataNameProblem(GetParam().name), GetParam().problem);
}

// Dots inside a name and a leading "./" are accepted; a ".." that climbs above the folder is
// refused with backslashes counted as separators too; 255 characters is the longest part allowed.
INSTANTIATE_TEST_SUITE_P(
    Names, DataNames,
    testing::Values(NameCase{"box.x", ""}, NameCase{"model/hero.mdl", ""}, NameCase{"a..b.x", ""},
                    NameCase{"./fire0.bmp", ""}, NameCase{std::string(255, 'a'), ""},
                    NameCase{"../../../../etc/passwd", "leaves the data folder"},
                    NameCase{"x/../../y", "leaves the data folder"}, NameCase{"..\\y", "leaves the data folder"},
                    NameCase{"/dev/zero", "is an absolute name"}, NameCase{"\\y", "is an absolute name"},
                    NameCase{std::string("a\0b", 3), "holds a NUL character"},
                    NameCase{"int/" + std::string(300, 'a') + ".bmp", "has a part longer than 255 characters"}));

TEST(DataFilePath, JoinsAGoodNameToTheFolder)
{
    EXPECT_EQ(DataFilePath("data/xfiles", "box.x", "cfg/map1_block.txt"), "data/xfiles/box.x");
}

TEST(DataFilePath, ANameOutsideTheFolderEndsTheGameNamingTheFileThatHeldIt)
{
    // Message boxes are turned off before the death test; the expected output names the file that
    // held the bad name, then the name and its problem.
    SetMessageBoxesShown(false);
    EXPECT_EXIT(DataFilePath("data/xfiles", "/dev/zero", "xfiles/wall.x"), testing::ExitedWithCode(1),
                "xfiles/wall\\.x: the file name \"/dev/zero\" is an absolute name");
}
} // namespace
