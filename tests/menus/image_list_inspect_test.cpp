// kollo2-inspect on an image list prints the three state lists the game reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {
// The inspect tool is looked up in the build's tools folder; each test below skips when it has not
// been built.
const std::string kTool = TOOLS_DIR "/kollo2-inspect";

struct Result {
    int status;
    std::string output;
};

// The tool is run through the shell with stderr merged into stdout, and its whole output is
// collected 512 bytes at a time. The status stays −1 when the pipe cannot be opened or the tool
// did not exit normally, for example when it was killed; otherwise it is the tool's exit code.
Result Inspect(const std::string& file)
{
    std::string command = kTool + " '" + file + "' 2>&1";
    Result result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}
} // namespace

TEST(InspectImageList, PrintsTheThreeStateListsInAnimationOrder)
{
    if (!std::filesystem::exists(kTool))
        GTEST_SKIP() << "build kollo2-inspect first";
    Result result = Inspect(FIXTURES_DIR "/widgets/button.int");
    EXPECT_EQ(result.status, 0);
    // Each state's line gives the count and the pictures in file order, and a summary line follows
    // once every named picture is found on disk.
    EXPECT_NE(result.output.find("onFree (1): button_free.tga\n"
                                 "onMouse (3): button_mouse0.tga button_mouse1.tga button_mouse2.tga\n"
                                 "onClick (1): button_click.tga\n"
                                 "5 pictures named, all present\n"),
              std::string::npos)
        << result.output;
}

TEST(InspectImageList, ShowsWordsBeforeTheFirstKeywordAndMissingPictures)
{
    if (!std::filesystem::exists(kTool))
        GTEST_SKIP() << "build kollo2-inspect first";
    Result leading = Inspect(FIXTURES_DIR "/widgets/leading.int");
    EXPECT_EQ(leading.status, 0);
    EXPECT_NE(leading.output.find("onMouse (1): button_mouse0.tga\n"), std::string::npos) << leading.output;
    // The words that come before any keyword are reported on a line of their own, which ends with
    // the two pictures found there.
    EXPECT_NE(leading.output.find("before the first keyword"), std::string::npos) << leading.output;
    EXPECT_NE(leading.output.find("): button_free.tga button_click.tga\n"), std::string::npos) << leading.output;
    Result broken = Inspect(FIXTURES_DIR "/widgets/missing_picture.int");
    EXPECT_EQ(broken.status, 0);
    // A picture the list names but that is not in its folder is listed, yet the run still exits
    // with status 0.
    EXPECT_NE(broken.output.find("missing beside the list (1): nowhere.tga"), std::string::npos) << broken.output;
}

TEST(InspectImageList, AFileThatCannotBeOpenedFails)
{
    if (!std::filesystem::exists(kTool))
        GTEST_SKIP() << "build kollo2-inspect first";
    Result result = Inspect(FIXTURES_DIR "/widgets/absent.int");
    // Only an unreadable list fails the run, and the message names the file.
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("absent.int"), std::string::npos) << result.output;
}
