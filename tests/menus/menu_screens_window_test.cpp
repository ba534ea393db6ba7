// Every menu screen drawn by the real GL device at 1024 by 768, saved under
// build/screenshots/menus/ for people to look at, with checks of what must
// show: the pointer over every screen but the end pictures, the bonus models
// on their page, the save notice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/gl_device.h"
#include "platform/image_encode.h"
#include "platform/sdl_shell_platform.h"
#include "platform/user_folder.h"
#include "saves/score_table.h"
#include "shell/game_app.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// Its own title: the program tests look for the game's windows by theirs.
class ScreenshotGame : public GameApp {
public:
    explicit ScreenshotGame(ShellPlatform& platform) 
        : GameApp(platform, DataFolder(DATA_DIR))
    {
        windowTitle_ = "menu screenshots"; }
};

class MenuScreensWindowTest : public testing::Test {
protected:
    TempFolder home;
    SdlShellPlatform platform;
    ScreenshotGame game{platform};

    void SetUp() override
    {
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        ScoreTable table;
        const char* names[] = {"Kollo", "Zentari", "Bomber", "Lena", "Max"};
        for (int k = 0; k < 5; ++k)
            table.Insert(12000 - 2300 * k, "2000-Feb-21", names[k], "1");
        ASSERT_TRUE(table.Write(UserFolder()));
        game.options.screenWidth = 1024;
        game.options.screenHeight = 768;
        game.ApplyScreenSize();
        ASSERT_EQ(game.Create(), ResultOk) << "the window tests need a display (xvfb-run)";
    }

    // The screen's skip frame, then frames that update and draw it; saved
    // under the name when it has one.
    Image Shoot(const std::string& name, int frames = 3)
    {
        Image image;
        for (int k = 0; k < frames; ++k) {
            game.ElapsedTime = 0.05f;
            game.Update();
            game.Draw();
            game.device()->Present();
        }
        EXPECT_TRUE(static_cast<GlDevice*>(game.device())->ReadPixels(image));
        if (name.empty())
            return image;
        const std::string folder = std::string(SCREENSHOT_DIR) + "/menus";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(WritePng(folder + "/" + name + ".png", image)) << name;
        return image;
    }
};

// How many pixels of a box differ clearly between two pictures.
int ChangedPixels(const Image& a, const Image& b, int left, int top, int size)
{
    int changed = 0;
    for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x) {
            const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
            int difference = 0;
            for (int c = 0; c < 3; ++c)
                difference += std::abs(a.rgba[i + c] - b.rgba[i + c]);
            changed += difference > 60;
        }
    return changed;
}

TEST_F(MenuScreensWindowTest, EveryScreenAt1024By768)
{
    MenuFrame& menus = game.menus;
    struct Shot {
        const char* name;
        void (MenuFrame::*show)();
        bool running;
    };
    const Shot shots[] = {
        {"main_menu", &MenuFrame::ShowMainMenu, false},
        {"main_menu_game_running", &MenuFrame::ShowMainMenu, true},
        {"confirm_new_game", &MenuFrame::ShowConfirmNewGame, true},
        {"confirm_quit", &MenuFrame::ShowConfirmQuit, false},
        {"options", &MenuFrame::ShowOptions, true},
        {"confirm_cancel_game", &MenuFrame::ShowConfirmCancelGame, true},
        {"top_ten", &MenuFrame::ShowTopTen, false},
        {"help_story", &MenuFrame::ShowHelpStory, false},
        {"help_credits", &MenuFrame::ShowHelpCredits, false},
        {"level_complete", &MenuFrame::ShowLevelComplete, false},
    };
    for (const Shot& shot : shots) {
        game.play.GameRunning = shot.running;
        (menus.*shot.show)();
        menus.MovePointerTo(820, 600);
        const Image with = Shoot(shot.name);
        ASSERT_EQ(with.width, 1024);
        ASSERT_EQ(with.height, 768);
        // The pointer covers the screen at its place; moved away, the screen shows there.
        menus.MovePointerTo(100, 60);
        const Image without = Shoot("", 1);
        EXPECT_GT(ChangedPixels(with, without, 840, 614, 30), 200) << shot.name << ": no pointer drawn";
    }

    game.ShowMainMenu();
    menus.ShowEnterName();
    menus.Type("Kollo");
    menus.MovePointerTo(700, 470);
    Shoot("enter_name");

    // The end pictures show without a pointer.
    for (auto [name, show] : {std::pair{"game_over", &MenuFrame::ShowGameOver}, std::pair{"you_win", &MenuFrame::ShowYouWin}}) {
        (menus.*show)();
        menus.MovePointerTo(820, 600);
        const Image with = Shoot(name);
        menus.MovePointerTo(100, 60);
        const Image without = Shoot("", 1);
        EXPECT_EQ(ChangedPixels(with, without, 820, 600, 60), 0) << name;
    }
}

TEST_F(MenuScreensWindowTest, TheBonusPageShowsItsModels)
{
    game.menus.ShowHelpCredits();
    const Image credits = Shoot("", 2);
    game.menus.ShowHelpBonuses();
    const Image bonuses = Shoot("help_bonuses");
    // The left column hangs 37 units left of the view's centre, 100 ahead: at
    // 1024 by 768 about 170 pixels from the left edge.
    for (int top : {230, 300, 360, 420, 490}) // fuel, life, health, dollars, time
        EXPECT_GT(ChangedPixels(credits, bonuses, 150, top, 40), 40) << "a model near y " << top;
}

TEST_F(MenuScreensWindowTest, LevelSavingShowsUnderTheButtons)
{
    game.menus.ShowLevelComplete();
    const Image before = Shoot("");
    game.SaveGame();
    const Image saving = Shoot("level_saving", 1);
    // "Level Saving ..." centred on x 530 (543 pixels), 20 pixels high from y 645 (660 pixels).
    EXPECT_GT(ChangedPixels(before, saving, 490, 660, 20), 20);
}
} // namespace
