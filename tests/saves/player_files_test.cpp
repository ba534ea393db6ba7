// The player's own files: damaged ones set aside under names of their own,
// the leftovers of killed writes cleared at the start, and writes past the
// file-size limit failing instead of killing the game.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

#include "saves/options_file.h"
#include "saves/player_files.h"
#include "set_aside_files.h"
#include "support/temp_folder.h"

using namespace kollo2;
namespace fs = std::filesystem;

// Each SetAsideDamaged call moves table.dat to a name carrying the date and writes the given
// reason to stderr. A second copy made on the same day gets a -2 suffix instead of replacing the
// first.
TEST(PlayerFiles, EachDamagedCopyIsKeptUnderANameWithTheDate)
{
    TempFolder folder;
    for (const char* content : {"first", "second"}) {
        WriteText(folder / "table.dat", content);
        testing::internal::CaptureStderr();
        SetAsideDamaged(folder / "table.dat", "the CRC does not match");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the CRC does not match"), std::string::npos) << said;
    }
    EXPECT_FALSE(fs::exists(folder / "table.dat"));
    const std::vector<std::string> aside = SetAsideCopies(folder.Path(), "table.dat");
    ASSERT_EQ(aside.size(), 2u);
    std::smatch date;
    ASSERT_TRUE(std::regex_match(aside[0], date, std::regex(R"(table\.dat\.damaged-(\d{4}-\d{2}-\d{2}))")))
        << aside[0];
    EXPECT_EQ(aside[1], aside[0] + "-2");
    EXPECT_EQ(ReadText(folder / aside[0]), "first");
    EXPECT_EQ(ReadText(folder / aside[1]), "second");
}

TEST(PlayerFiles, AMissingFileIsNoDamage)
{
    TempFolder folder;
    testing::internal::CaptureStderr();
    // ReadPlayerFile gives no content for an absent file, prints nothing, and leaves no set-aside
    // copy or other file behind.
    EXPECT_FALSE(ReadPlayerFile(folder / "options.dat", 100));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(PlayerFiles, TheStartRemovesOnlyStaleLeftoversOfTheGamesOwnWrites)
{
    TempFolder folder;
    struct Case {
        const char* name;
        bool old;
        bool removed;
    };
    // Only a known player file's name followed by a dot and exactly six letters or digits is
    // removed. Five or seven characters, a hyphen, another base name, a damaged copy, the file
    // itself and a recent leftover are all kept.
    const Case cases[] = {
        {"options.dat.a1B2c3", true, true},
        {"save.dat.XyZ987", true, true},
        {"table.dat.000000", true, true},
        {"options.dat.q1w2e3", false, false}, // a write going on now
        {"options.dat.a1B2c", true, false},
        {"options.dat.a1B2c3d", true, false},
        {"options.dat.a1-2c3", true, false},
        {"kollo2.cfg.a1B2c3", true, false},
        {"table.dat.damaged-2026-12-17", true, false},
        {"options.dat", true, false},
    };
    // Backdating by an hour makes a file count as stale; the entry left at the current time stands
    // for a write still in progress.
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const Case& c : cases) {
        WriteText(folder / c.name, "x");
        if (c.old)
            fs::last_write_time(folder / c.name, hourAgo);
    }
    PreparePlayerFiles(folder.Path());
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
}

TEST(PlayerFiles, AWritePastTheFileSizeLimitFailsAndTheOldFileStays)
{
    TempFolder folder;
    GameOptions old;
    old.hardLevel = 2;
    ASSERT_TRUE(WriteOptions(folder.Path(), old));
    const std::vector<uint8_t> before = ReadBytes(folder / "options.dat");

    // In a child: the limit and the signal's handling belong to the whole process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child exits with 10 when WriteOptions reports success and 20 when it reports failure, so
    // the parent can tell either apart from death by a signal.
    if (child == 0) {
        PreparePlayerFiles(folder.Path());
        rlimit none{0, 0};
        // With a file-size limit of zero, any write that grows a file goes past it.
        // PreparePlayerFiles runs before this, as at the game's start.
        setrlimit(RLIMIT_FSIZE, &none);
        _exit(WriteOptions(folder.Path(), GameOptions{}) ? 10 : 20);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed instead of exiting fails here, and its signal number is reported.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 20) << "the write reports its failure";
    // The failed write must leave options.dat byte for byte as it was, with no temporary file
    // beside it.
    EXPECT_EQ(ReadBytes(folder / "options.dat"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "nothing left beside it";
}
