// Starting another program: the launcher's game, the dialog's web browser.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/start_program.h"

using namespace kollo2;

namespace {
std::string WaitForFile(const std::filesystem::path& path)
{
    for (int tries = 0; tries < 100 && !std::filesystem::exists(path); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let the writer finish
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(StartProgram, ArgumentsArriveExactlyAsGivenWithNoShellBetween)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kollo2_start_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string out = (folder / "arguments").string();
    std::string trap = (folder / "injected").string();

    // printf writes each argument on its own line; a shell would split the
    // second one and run the touch.
    ASSERT_TRUE(StartProgram("sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"", out, "two words; touch " + trap, "$HOME"}));
    EXPECT_EQ(WaitForFile(out), "two words; touch " + trap + "\n$HOME\n");
    EXPECT_FALSE(std::filesystem::exists(trap));
    std::filesystem::remove_all(folder);
}

TEST(StartProgram, AProgramThatCannotBeStartedIsReportedWithTheReason)
{
    std::filesystem::path notRunnable = std::filesystem::temp_directory_path() / ("kollo2_text_" + std::to_string(getpid()));
    std::ofstream(notRunnable) << "not a program\n";
    struct Case {
        std::string program;
        const char* reason;
    };
    for (const Case& c : {Case{"/nonexistent/kollo2", "No such file or directory"},
                          Case{"kollo2-no-such-program-on-path", "No such file or directory"},
                          Case{notRunnable.string(), "Permission denied"}}) {
        std::string why;
        EXPECT_FALSE(StartProgram(c.program, {}, &why)) << c.program;
        EXPECT_EQ(why, c.reason) << c.program;
    }
    std::filesystem::remove(notRunnable);
}

TEST(StartProgram, LeavesNoChildToReap)
{
    ASSERT_TRUE(StartProgram("true", {}));
    ASSERT_FALSE(StartProgram("/nonexistent/program", {}));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the started program must not be our child";
    EXPECT_EQ(errno, ECHILD);
}
} // namespace
