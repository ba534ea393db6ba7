// Starting another program: the launcher's game, the dialog's web browser.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/start_program.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

using namespace kollo2;

namespace {
TEST(StartProgram, ArgumentsArriveExactlyAsGivenWithNoShellBetween)
{
    TempFolder folder;
    std::string out = (folder / "arguments").string();
    std::string trap = (folder / "injected").string();

    // printf writes each argument on its own line; a shell would split the
    // second one and run the touch.
    ASSERT_TRUE(StartProgram("sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"", out, "two words; touch " + trap, "$HOME"}));
    const std::string expected = "two words; touch " + trap + "\n$HOME\n";
    EXPECT_TRUE(WaitUntil([&] { return ReadText(out) == expected; })) << ReadText(out);
    EXPECT_FALSE(std::filesystem::exists(trap));
}

TEST(StartProgram, AProgramThatCannotBeStartedIsReportedWithTheReason)
{
    TempFolder folder;
    const std::filesystem::path notRunnable = folder / "text";
    WriteText(notRunnable, "not a program\n");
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
}

TEST(StartProgram, LeavesNoChildToReap)
{
    ASSERT_TRUE(StartProgram("true", {}));
    ASSERT_FALSE(StartProgram("/nonexistent/program", {}));
    // A child, running or ended, would be found here.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the started program must not be our child";
    EXPECT_EQ(errno, ECHILD);
}
} // namespace
