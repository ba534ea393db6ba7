// A save, the options or a score that cannot be written: the player is told
// on a panel over the screen and on standard error, the old file stays, and
// the panel's OK goes on to where the write would have gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "game/game_timers.h"
#include "game/pickups.h"
#include "menu_test_game.h"
#include "saves/options_file.h"
#include "saves/save_file.h"
#include "saves/score_table.h"
#include "support/no_room_to_write.h"

using namespace kollo2;

namespace {
class NotSavedTest : public MenuTest {
protected:
    // Clicks the centre of the button with no room to write, and keeps what
    // was said on standard error: through a pipe, as a file would be held to
    // the size limit too.
    void ClickWithNoRoom(const Widget& button)
    {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::fflush(stderr);
        const int standardError = dup(STDERR_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        {
            NoRoomToWrite full;
            ClickCentreOf(button);
        }
        std::fflush(stderr);
        dup2(standardError, STDERR_FILENO); // the pipe's last writer goes: reading ends
        close(standardError);
        char buffer[4096];
        while (ssize_t n = read(ends[0], buffer, sizeof buffer)) {
            if (n < 0)
                break;
            said.append(buffer, static_cast<size_t>(n));
        }
        close(ends[0]);
    }
    std::vector<std::string> PanelText()
    {
        std::vector<std::string> texts;
        for (const auto& label : List(NotSaved).labels)
            texts.push_back(label->text);
        return texts;
    }

    std::string said;
};

TEST_F(NotSavedTest, AFailedSaveKeepsTheButtonForAnotherTry)
{
    game->play.LevelNumber = 3;
    game->play.Lives = 4;
    game->play.NextLifeScore = 10000;
    game->ShowLevelComplete();
    ClickWithNoRoom(Button(LevelComplete, "save.int"));

    EXPECT_FALSE(ReadSave(PlayerFolder(), TimedBonuses()));
    EXPECT_EQ(game->ScreenId, NotSaved);
    EXPECT_EQ(List(NotSaved).underlay, &List(LevelComplete));
    EXPECT_EQ(PanelText(), (std::vector<std::string>{"Could not save the game !", "Is the disk full or read-only ?"}));
    EXPECT_NE(said.find("kollo2: the game could not be saved: "), std::string::npos) << said;
    EXPECT_FALSE(game->play.GameTimers[SavedNotice].Running()) << "no \"Level Saving ...\"";

    ClickCentreOf(Button(NotSaved, "ok.int"));
    EXPECT_EQ(game->ScreenId, LevelComplete);
    Widget& save = Button(LevelComplete, "save.int");
    EXPECT_TRUE(save.visible);
    ClickCentreOf(save);
    EXPECT_TRUE(ReadSave(PlayerFolder(), TimedBonuses())) << "the second try, with room";
    EXPECT_FALSE(save.visible);
    EXPECT_TRUE(game->play.GameTimers[SavedNotice].Running());
}

TEST_F(NotSavedTest, OptionsThatCannotBeWrittenAreToldAndTheOldFileStays)
{
    GameOptions before;
    before.hardLevel = 2;
    ASSERT_TRUE(WriteOptions(PlayerFolder(), before));
    game->options = before;
    ClickCentreOf(Button(MainMenu, "options.int"));
    Step();
    game->options.hardLevel = 0;
    ClickWithNoRoom(Button(Options, "ok.int"));

    EXPECT_EQ(game->ScreenId, NotSaved);
    EXPECT_EQ(PanelText().at(0), "Could not save the options !");
    EXPECT_NE(said.find("kollo2: the options could not be saved: "), std::string::npos) << said;
    GameOptions onDisk;
    ReadOptions(PlayerFolder(), onDisk);
    EXPECT_EQ(onDisk.hardLevel, 2);
    ClickCentreOf(Button(NotSaved, "ok.int"));
    EXPECT_EQ(game->ScreenId, MainMenu) << "where OK goes";
}

TEST_F(NotSavedTest, AScoreThatCannotBeWrittenIsToldAndTheOldTableStays)
{
    ScoreTable table;
    ASSERT_TRUE(table.Add(PlayerFolder(), "Ada", 900));
    game->play.Score = 4321.0f;
    game->menus.ShowEnterName();
    Step();
    Menus().Type("Kollo");
    ClickWithNoRoom(Button(EnterName, "ok.int"));

    EXPECT_EQ(game->ScreenId, NotSaved);
    EXPECT_EQ(PanelText().at(0), "Could not save your score !");
    EXPECT_NE(said.find("kollo2: your score could not be saved: "), std::string::npos) << said;
    ClickCentreOf(Button(NotSaved, "ok.int"));
    EXPECT_EQ(game->ScreenId, TopTen);
    table.Clear();
    table.Read(PlayerFolder());
    ASSERT_EQ(table.Rows().size(), 1u);
    EXPECT_EQ(table.Rows()[0].name, "Ada");
}
} // namespace
