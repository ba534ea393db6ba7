// kollo2-headless --gl: frames drawn through OpenGL into a window on the test
// display, written out by shot.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/headless_tool.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at)
{
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(HeadlessRunnerWindow, ShotWritesTheShownFrameAtTheBackBufferSize)
{
    ASSERT_NE(getenv("DISPLAY"), nullptr) << "window tests need a display (ctest runs them under xvfb-run)";
    TempFolder folder;
    std::filesystem::create_directories(SCREENSHOT_DIR);
    // Before any frame the last one shown is the loading screen's.
    const std::string loading = SCREENSHOT_DIR "/headless_loading.png";
    HeadlessCall call;
    call.arguments = {"--gl"};
    call.folder = folder.Path();
    HeadlessRun run = RunHeadless("shot " + loading + "\nframes 3\nshot frame.png\n", call);
    ASSERT_EQ(run.status, 0) << run.errors;

    // A relative name is taken from where the runner was started, not from
    // the game's data folder.
    std::vector<uint8_t> frame = ReadBytes(folder.Path() / "frame.png");
    ASSERT_GE(frame.size(), 24u) << run.errors;
    EXPECT_EQ(std::string(frame.begin() + 1, frame.begin() + 4), "PNG");
    EXPECT_EQ(BigEndian(frame, 16), 800u); // the width and height in the header: the default options' resolution
    EXPECT_EQ(BigEndian(frame, 20), 600u);
    std::vector<uint8_t> start = ReadBytes(loading);
    ASSERT_GE(start.size(), 24u);
    EXPECT_EQ(BigEndian(start, 16), 800u);
    EXPECT_NE(start, frame) << "the game's own frame was not written";

    // The size given to the runner is the size of the game's picture.
    call.arguments = {"--gl", "--size", "1024x768"};
    HeadlessRun large = RunHeadless("frames 2\nshot large.png\n", call);
    ASSERT_EQ(large.status, 0) << large.errors;
    std::vector<uint8_t> largeFrame = ReadBytes(folder.Path() / "large.png");
    ASSERT_GE(largeFrame.size(), 24u);
    EXPECT_EQ(BigEndian(largeFrame, 16), 1024u);
    EXPECT_EQ(BigEndian(largeFrame, 20), 768u);

    call.arguments = {"--gl"};
    HeadlessRun nowhere = RunHeadless("frames 1\nshot no/such/folder/frame.png\n", call);
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_EQ(nowhere.errors.find("line 2: cannot write"), 0u) << nowhere.errors;
}
} // namespace
