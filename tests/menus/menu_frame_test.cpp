// The menu frame: the pointer's limits, Escape back to a running game, the
// scripted input tools use, and what is drawn over the screens.
#include <gtest/gtest.h>

#include "menu_test_game.h"

using namespace kollo2;

namespace {
// The pointer starts at (480, 480). Each step adds the frame's mouse move and then holds the
// result to x 10..990 and y 10..740, as the ends of the table show.
TEST_F(MenuTest, ThePointerNeverLeavesItsBounds)
{
    // One frame's relative mouse move, with the position the pointer must end at.
    struct Move {
        int dx, dy;
        int x, y; // where the pointer ends
    };
    // From the start at (480, 480).
    const Move moves[] = {
        {-470, -470, 10, 10},     {-1, -1, 10, 10},     {980, 730, 990, 740}, {1, 1, 990, 740},
        {-100000, 5, 10, 740},    {100000, -100000, 990, 10}, {-490, 365, 500, 375},
    };
    EXPECT_EQ(Menus().pointer.x, 480);
    EXPECT_EQ(Menus().pointer.y, 480);
    // Moves chain from where the previous one ended: 10 + 980 = 990 and 10 + 730 = 740 reach the
    // far corner exactly, and a further 1 stays there. The last move starts at (990, 10) and lands
    // inside, at (500, 375).
    for (const Move& m : moves) {
        Step(0.02f, m.dx, m.dy);
        EXPECT_EQ(Menus().pointer.x, m.x) << "after moving " << m.dx << ", " << m.dy;
        EXPECT_EQ(Menus().pointer.y, m.y) << "after moving " << m.dx << ", " << m.dy;
    }
}

TEST_F(MenuTest, EscapeOnTheMainMenuDoesNothingWithoutAGame)
{
    // The key delay is already spent, so only the lack of a running game can keep Escape from
    // acting.
    game->play.KeyDelay = 0.0f;
    Hold(Vk::Escape);
    // Two frames, so a key held over more than one update still changes nothing.
    Step();
    Step();
    EXPECT_EQ(game->GameMode, ModeMenu);
    EXPECT_EQ(game->ScreenId, MainMenu);
}

TEST_F(MenuTest, EscapeReturnsToARunningGameOnceEveryThreeTenths)
{
    // Escape returns to play only when a game is running.
    game->play.GameRunning = true;
    game->play.KeyDelay = 0.0f;
    Hold(Vk::Escape);
    Step(0.02f);
    // The first frame with Escape held switches to play and starts the 0.3 second key delay.
    EXPECT_EQ(game->GameMode, ModePlay);
    EXPECT_EQ(game->ScreenId, MainMenu) << "the screen number stays";
    EXPECT_FLOAT_EQ(game->play.KeyDelay, 0.3f);

    // Play opens the menu again at once; the held key waits out the delay.
    game->ShowMainMenu();
    // These two frames let 0.1 + 0.1 = 0.2 seconds of the delay pass while Escape stays held, so
    // the menu stays open.
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(game->GameMode, ModeMenu);
    // The total reaches 0.31, past 0.3, so the held Escape acts again.
    Step(0.11f);
    EXPECT_EQ(game->GameMode, ModePlay);
}

TEST_F(MenuTest, EscapeWorksOnEveryScreenButTheHardLevelConfirmation)
{
    game->play.GameRunning = true;
    struct Case {
        // Pointer to the MenuFrame member that opens the screen.
        void (MenuFrame::*show)();
        int screen;
        // Whether Escape on that screen goes back to play.
        bool backToPlay;
    };
    const Case cases[] = {
        {&MenuFrame::ShowOptions, Options, true},
        {&MenuFrame::ShowHelpStory, HelpStory, true},
        {&MenuFrame::ShowTopTen, TopTen, true},
        {&MenuFrame::ShowConfirmQuit, ConfirmQuit, true},
        {&MenuFrame::ShowConfirmCancelGame, ConfirmCancelGame, false},
    };
    // Escape is held for every case, and the delay is zeroed per case so each screen gets its
    // chance to act on it.
    Hold(Vk::Escape);
    for (const Case& c : cases) {
        (Menus().*c.show)();
        game->play.KeyDelay = 0.0f;
        Step();
        EXPECT_EQ(game->ScreenId, c.screen);
        // The hard level confirmation keeps both menu mode and its own screen.
        EXPECT_EQ(game->GameMode, c.backToPlay ? ModePlay : ModeMenu) << "screen " << c.screen;
    }
}

TEST_F(MenuTest, TheClickThatOpensAScreenDoesNotReachIt)
{
    // The button pressed on the game-over picture opens the name entry; its
    // release, over the entry's OK button, must not enter an empty name.
    game->ShowGameOver();
    Step();
    // Placed where the name entry's OK button will be.
    Menus().MovePointerTo(690, 462);
    // The button held on the game-over picture: this press opens the name entry.
    Step(0.02f, 0, 0, true);
    EXPECT_EQ(game->ScreenId, EnterName);
    // Frames with the button released over OK; no score table may be written by them.
    Step();
    Step();
    EXPECT_EQ(game->ScreenId, EnterName);
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder() / "table.dat"));
}

TEST_F(MenuTest, ScriptedClicksTypingAndTheWidgetListing)
{
    // Press looks for the button by its image list on the current screen and reports whether it
    // was there.
    EXPECT_TRUE(Menus().Press("top10.int"));
    Step();
    Step();
    EXPECT_EQ(game->ScreenId, TopTen);
    EXPECT_FALSE(Menus().Press("newgame.int")) << "not on this screen";

    Menus().ShowEnterName();
    Step();
    // Type feeds the text to the name box, and EnteredName reads it back with the space kept.
    Menus().Type("Kollo 7");
    EXPECT_EQ(Menus().EnteredName(), "Kollo 7");

    // Listed in drawing order: the background, the OK button, the label, then the text box.
    std::vector<ListedWidget> listed = Menus().ListWidgets();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].kind, "widget");
    EXPECT_EQ(listed[0].name, "main_background2.int");
    EXPECT_EQ(listed[1].name, "ok.int");
    EXPECT_EQ((std::vector<int>{listed[1].x, listed[1].y, listed[1].width, listed[1].height}),
              (std::vector<int>{600, 450, 180, 25}));
    EXPECT_EQ(listed[2].kind, "label");
    EXPECT_EQ(listed[2].name, "Enter your name");
    EXPECT_EQ(listed[3].kind, "textbox");
    EXPECT_EQ(listed[3].name, "ramka1.int");

    // Clicks go through the same bounds as mouse moves: (2000, -50) becomes (990, 10).
    Menus().ClickAt(2000, -50);
    EXPECT_EQ(Menus().pointer.x, 990);
    EXPECT_EQ(Menus().pointer.y, 10);
}

TEST_F(MenuTest, ThePointerIsDrawnLastExceptOnTheEndPictures)
{
    // The texture of the pointer's current image, looked up in the interface texture set.
    const Texture* arrow = TextureFor(game->textures.interface, Menus().pointer.currentImage);
    ASSERT_NE(arrow, nullptr);
    Device().draws.clear();
    Step();
    ASSERT_FALSE(Device().draws.empty());
    EXPECT_EQ(Device().draws.back().state.texture, arrow);
    const RecordedDraw& last = Device().draws.back();
    // Vertex 0's x is the pointer's x of 480 times the 2D scale, so the image's corner sits on the
    // pointer's position.
    EXPECT_FLOAT_EQ(last.Vertex<ScreenVertex>(0).x, 480 * game->Scale2DX) << "its corner is the hot spot";

    // On the end pictures no draw in the frame may use the arrow.
    for (void (GameApp::*show)() : {&GameApp::ShowGameOver, &GameApp::ShowYouWin}) {
        (game.get()->*show)();
        Device().draws.clear();
        Step();
        for (const RecordedDraw& draw : Device().draws)
            EXPECT_NE(draw.state.texture, arrow);
    }
}
TEST_F(MenuTest, TheMenuFrameLetsGoOfPlayingSoundsWhileSoundIsOff)
{
    // Sound on first, then off, with the same sound started each time.
    for (int soundOn : {1, 0}) {
        game->options.soundOn = soundOn;
        game->sounds.PlaySound("click.wav", 0.0f);
        Step(0.001f);
        // With sound off, the started sound is gone from the playing list after one menu frame.
        EXPECT_EQ(game->sounds.PlayingSounds().size(), soundOn ? 1u : 0u) << "sound on " << soundOn;
    }
}
} // namespace
