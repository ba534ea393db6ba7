// The main menu and its confirmations, the screens between levels and at the
// end of a game, the top ten with the name entry, and the game actions the
// buttons start.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/pickups.h"
#include "menu_test_game.h"
#include "saves/options_file.h"
#include "saves/save_file.h"
#include "saves/score_table.h"

using namespace kollo2;

namespace {
// Widgets are named by their image list file, which makes a screen's widget order easy to compare.
std::vector<std::string> ImageListsOf(const WidgetList& list)
{
    std::vector<std::string> names;
    for (const auto& widget : list.widgets)
        names.push_back(widget->imageList);
    return names;
}

std::vector<std::string> LabelTexts(const WidgetList& list)
{
    std::vector<std::string> texts;
    for (const auto& label : list.labels)
        texts.push_back(label->text);
    return texts;
}

// With no game running, the main menu has seven widgets with new game at y 210. Once a game runs,
// continue appears 60 pixels higher, at y 150.
TEST_F(MenuTest, TheMainMenuOffersContinueOnlyWhileAGameRuns)
{
    const std::vector<std::string> withoutGame = {"main_background.int", "newgame.int", "load.int", "options.int",
                                                  "top10.int", "help.int", "exit.int"};
    EXPECT_EQ(ImageListsOf(List(MainMenu)), withoutGame);
    const Widget& newGame = Button(MainMenu, "newgame.int");
    EXPECT_EQ((std::vector<int>{newGame.x, newGame.y, newGame.width, newGame.height}),
              (std::vector<int>{350, 210, 300, 45}));

    game->play.GameRunning = true;
    game->ShowMainMenu();
    const Widget& resume = Button(MainMenu, "continue.int");
    EXPECT_EQ((std::vector<int>{resume.x, resume.y, resume.width, resume.height}),
              (std::vector<int>{350, 150, 300, 45}));

    // Level complete, game over and the win each end the game that could be continued.
    for (void (GameApp::*end)() : {&GameApp::ShowLevelComplete, &GameApp::ShowGameOver, &GameApp::ShowYouWin}) {
        game->play.GameRunning = true;
        (game.get()->*end)();
        EXPECT_FALSE(game->play.GameRunning);
        game->ShowMainMenu();
        EXPECT_EQ(Find(MainMenu, "continue.int"), nullptr);
    }
}

TEST_F(MenuTest, ContinueGoesBackToPlay)
{
    game->play.GameRunning = true;
    game->ShowMainMenu();
    ClickCentreOf(Button(MainMenu, "continue.int"));
    EXPECT_EQ(game->GameMode, ModePlay);
    // Continue returns to play with no screen and starts no level, so the level number stays at
    // the fixture's 1.
    EXPECT_EQ(game->ScreenId, 0);
    EXPECT_EQ(game->play.LevelNumber, 1) << "no level start";
}

TEST_F(MenuTest, NewGameStartsAtOnceWithoutARunningGame)
{
    // Stale values are set first, so the reset to level 1, five lives, zero scores and a next life
    // at 10000 can be seen.
    game->play.LevelNumber = 9;
    game->play.Lives = 1;
    game->play.Score = game->play.ShownScore = 5000.0f;
    game->play.NextLifeScore = 30000;
    ClickCentreOf(Button(MainMenu, "newgame.int"));
    EXPECT_EQ(game->play.LevelNumber, 1);
    EXPECT_EQ(game->play.Lives, 5);
    EXPECT_EQ(game->play.Score, 0.0f);
    EXPECT_EQ(game->play.ShownScore, 0.0f);
    EXPECT_EQ(game->play.NextLifeScore, 10000);
    EXPECT_TRUE(game->play.GameRunning);
    EXPECT_EQ(game->GameMode, ModePlay);
}

TEST_F(MenuTest, NewGameDuringAGameAsksFirst)
{
    game->play.GameRunning = true;
    game->play.LevelNumber = 6;
    game->ShowMainMenu();
    ClickCentreOf(Button(MainMenu, "newgame.int"));
    EXPECT_EQ(game->ScreenId, ConfirmNewGame);
    // The confirmation is drawn over the main menu, which it names as its underlay.
    EXPECT_EQ(List(ConfirmNewGame).underlay, &List(MainMenu));
    EXPECT_EQ(LabelTexts(List(ConfirmNewGame)), (std::vector<std::string>{"Do you really want to start new game ?"}));

    ClickCentreOf(Button(ConfirmNewGame, "cancel.int"));
    EXPECT_EQ(game->ScreenId, MainMenu);
    // Cancel returns without touching the running game, so it stays at level 6.
    EXPECT_EQ(game->play.LevelNumber, 6);

    ClickCentreOf(Button(MainMenu, "newgame.int"));
    ClickCentreOf(Button(ConfirmNewGame, "ok.int"));
    EXPECT_EQ(game->play.LevelNumber, 1);
    EXPECT_EQ(game->GameMode, ModePlay);
}

TEST_F(MenuTest, ExitAsksFirstAndCancelKeepsTheGameGoing)
{
    ClickCentreOf(Button(MainMenu, "exit.int"));
    EXPECT_EQ(game->ScreenId, ConfirmQuit);
    EXPECT_EQ(List(ConfirmQuit).underlay, &List(MainMenu));
    EXPECT_EQ(LabelTexts(List(ConfirmQuit)), (std::vector<std::string>{"Do you really want to quit the game ?"}));
    ClickCentreOf(Button(ConfirmQuit, "cancel.int"));
    EXPECT_EQ(game->ScreenId, MainMenu);
}

// The clean-up writes down what it released, in order.
class ShutDownReportingGame : public GameApp {
public:
    using GameApp::GameApp;
    // released records each step in call order, one name and a semicolon per step.
    std::string released;
    ResultCode DestroyDeviceObjects() override
    {
        // This is appended before the base runs, so it marks the moment the release of the level's
        // resources starts.
        released += "resources;";
        return GameApp::DestroyDeviceObjects();
    }
    ResultCode ShutDown() override
    {
        ResultCode result = GameApp::ShutDown();
        // This is appended after the base shut-down returns, so music is the last thing written.
        released += "music;";
        return result;
    }
};

// Overriding MakeGame makes the fixture build the reporting game in place of the plain one.
class QuitTest : public MenuTest {
protected:
    std::unique_ptr<GameApp> MakeGame() override { return std::make_unique<ShutDownReportingGame>(platform, DataFolder(DATA_DIR)); }
};

TEST_F(QuitTest, OkOnTheExitConfirmationEndsTheRunCleanedUpWithStatusZeroAfterItsFrame)
{
    auto& reporting = static_cast<ShutDownReportingGame&>(*game);
    ClickCentreOf(Button(MainMenu, "exit.int"));
    ClickCentreOf(Button(ConfirmQuit, "ok.int"));
    // The frame that took the click finished on a live device.
    EXPECT_NE(game->device(), nullptr);
    // Ok only asks for the end, and nothing has been released until Run returns.
    EXPECT_EQ(reporting.released, "");
    // Run returns status 0 once the frame has finished.
    EXPECT_EQ(game->Run(), 0);
    // The level's resources go first (the shut-down lets go of them again), the music last.
    EXPECT_TRUE(reporting.released.starts_with("resources;") && reporting.released.ends_with(";music;"))
        << reporting.released;
    EXPECT_EQ(game->device(), nullptr);
}

TEST_F(MenuTest, SavingOnTheLevelCompleteScreenWorksOncePerVisit)
{
    game->play.LevelNumber = 3;
    game->play.Lives = 4;
    game->play.Score = 1234.7f;
    game->play.ShownScore = 1000.2f;
    game->play.NextLifeScore = 20000;
    game->options.hardLevel = 2;
    game->ShowLevelComplete();
    Widget& save = Button(LevelComplete, "save.int");
    // The centre point is kept so that the second click lands in the same place after the button
    // has hidden.
    const int saveX = save.x + save.width / 2, saveY = save.y + save.height / 2;
    ClickAt(saveX, saveY);

    std::optional<SavedGame> saved = ReadSave(PlayerFolder(), TimedBonuses());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelNumber, 3);
    EXPECT_EQ(saved->lives, 4);
    // The scores are truncated when saved: 1234.7 is stored as 1234 and 1000.2 as 1000.
    EXPECT_EQ(saved->score, 1234);
    EXPECT_EQ(saved->shownScore, 1000);
    EXPECT_EQ(saved->hardLevel, 2);
    EXPECT_EQ(saved->nextLifeScore, 20000);
    // After a single save the save button is hidden.
    EXPECT_FALSE(save.visible);

    // A changed score shows whether a second save happened, and the saved score stays at 1234, not
    // 9999.
    game->play.Score = 9999.0f;
    ClickAt(saveX, saveY);
    EXPECT_EQ(ReadSave(PlayerFolder(), TimedBonuses())->score, 1234) << "the second click finds no button";
    EXPECT_EQ(game->ScreenId, LevelComplete);

    game->ShowLevelComplete();
    // Showing the screen again makes the button visible once more.
    EXPECT_TRUE(Button(LevelComplete, "save.int").visible) << "a new visit may save again";
}

TEST_F(MenuTest, LevelSavingShowsForOneSecondInUnscaledGlyphs)
{
    game->ShowLevelComplete();
    ClickCentreOf(Button(LevelComplete, "save.int"));
    const Texture* font = game->font.texture.get();
    // Only draws that use the font texture are counted, which leaves out the screen's pictures.
    auto fontDraws = [&] {
        std::vector<const RecordedDraw*> draws;
        for (const RecordedDraw& draw : Device().draws)
            if (draw.state.texture == font)
                draws.push_back(&draw);
        return draws;
    };
    Device().draws.clear();
    Step(0.5f);
    std::vector<const RecordedDraw*> notice = fontDraws();
    // The 16 characters of the notice are each drawn twice, once for the shadow and once for the
    // text, so there are 32 draws.
    ASSERT_EQ(notice.size(), 2 * std::string("Level Saving ...").size()) << "shadow and text";
    const RecordedDraw& glyph = *notice.back();
    // The glyph height is the difference between the y of vertex 0 and vertex 1: 20 pixels, not
    // multiplied by Scale2D.
    EXPECT_FLOAT_EQ(glyph.Vertex<ScreenVertex>(0).y - glyph.Vertex<ScreenVertex>(1).y, 20.0f)
        << "20 pixels high at 800 by 600, not scaled";
    // The text's baseline is 645 times Scale2DX, and the shadow's is one pixel lower.
    EXPECT_FLOAT_EQ(notice.front()->Vertex<ScreenVertex>(1).y, 645 * game->Scale2DX + 1.0f)
        << "the shadow one pixel down";
    EXPECT_FLOAT_EQ(glyph.Vertex<ScreenVertex>(1).y, 645 * game->Scale2DX);

    Device().draws.clear();
    // After 0.5 s and 0.47 s of steps the notice still shows; 0.02 s more takes it past its
    // second.
    Step(0.47f);
    EXPECT_FALSE(fontDraws().empty());
    Device().draws.clear();
    Step(0.02f);
    EXPECT_TRUE(fontDraws().empty()) << "gone after one second";
}

TEST_F(MenuTest, EnterOrContinueGoesOnToTheNextLevel)
{
    enum class Way { Enter, Button };
    for (Way way : {Way::Enter, Way::Button}) {
        game->play.LevelNumber = 3;
        game->ShowLevelComplete();
        // A key delay of zero lets Enter be obeyed as soon as the screen's first frame has passed.
        game->play.KeyDelay = 0.0f;
        if (way == Way::Enter) {
            Hold(Vk::Return);
            Step();
            EXPECT_EQ(game->GameMode, ModeMenu) << "the screen's first frame only shows it";
            Step();
            // Enter is released so that the next case starts with no key held.
            Hold(Vk::Return, false);
        } else {
            ClickCentreOf(Button(LevelComplete, "continue.int"));
        }
        EXPECT_EQ(game->play.LevelNumber, 4);
        EXPECT_EQ(game->GameMode, ModePlay);
        EXPECT_TRUE(game->play.GameRunning);
    }
}

// Holding Enter while the click lands must advance one level only, from 3 to 4 and not to 5.
TEST_F(MenuTest, EnterHeldWhileClickingContinueStartsOneLevel)
{
    game->play.LevelNumber = 3;
    game->ShowLevelComplete();
    game->play.KeyDelay = 0.3f;
    Hold(Vk::Return);
    Step(); // the screen's first frame
    const Widget& resume = Button(LevelComplete, "continue.int");
    Menus().MovePointerTo(resume.x + resume.width / 2, resume.y + resume.height / 2);
    Step(0.3f, 0, 0, true); // the key delay runs out at the end of this update
    ASSERT_EQ(game->play.LevelNumber, 3);
    Step(); // the release clicks, and Enter is obeyed in the same update
    EXPECT_EQ(game->play.LevelNumber, 4);
    EXPECT_EQ(game->GameMode, ModePlay);
}

// With a delay of 0.3 s, the steps of 0.1, 0.1 and 0.15 s add up to 0.35 s and still do not
// advance. The third step checked a delay of 0.1 s before lowering it past zero, so only the
// fourth step starts level 4.
TEST_F(MenuTest, EnterWaitsForTheKeyDelay)
{
    game->play.LevelNumber = 3;
    game->ShowLevelComplete();
    game->play.KeyDelay = 0.3f;
    Hold(Vk::Return);
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(game->play.LevelNumber, 3);
    Step(0.15f); // the delay was lowered after the list's update
    EXPECT_EQ(game->play.LevelNumber, 3);
    Step(0.01f);
    EXPECT_EQ(game->play.LevelNumber, 4);
}

// Load resumes at the level after the saved one, 3 + 1 = 4, with the saved lives, scores and
// difficulty.
TEST_F(MenuTest, LoadBringsTheSavedGameBackAtTheNextLevel)
{
    SavedGame saved;
    saved.levelNumber = 3;
    saved.lives = 2;
    saved.score = 4321;
    saved.shownScore = 4000;
    saved.hardLevel = 2;
    saved.nextLifeScore = 10000;
    ASSERT_TRUE(WriteSave(PlayerFolder(), saved));
    ClickCentreOf(Button(MainMenu, "load.int"));
    EXPECT_EQ(game->play.LevelNumber, 4);
    EXPECT_EQ(game->play.Lives, 2);
    EXPECT_EQ(game->play.Score, 4321.0f);
    EXPECT_EQ(game->play.ShownScore, 4000.0f);
    EXPECT_EQ(game->play.NextLifeScore, 10000);
    // The loaded hard level survives the options being read at the level start, and it is also
    // written back to the options file.
    EXPECT_EQ(game->options.hardLevel, 2) << "kept through the level start's reading of the options";
    GameOptions written;
    ReadOptions(PlayerFolder(), written);
    EXPECT_EQ(written.hardLevel, 2);
    EXPECT_TRUE(game->play.GameRunning);
    EXPECT_EQ(game->GameMode, ModePlay);
}

TEST_F(MenuTest, LoadWithoutASavedGameDoesNothing)
{
    ClickCentreOf(Button(MainMenu, "load.int"));
    // Without a save file, load changes nothing: level 1, the menu mode and the main menu all stay
    // as they were.
    EXPECT_EQ(game->play.LevelNumber, 1);
    EXPECT_EQ(game->GameMode, ModeMenu);
    EXPECT_EQ(game->ScreenId, MainMenu);
    EXPECT_FALSE(game->play.GameRunning);
}

TEST_F(MenuTest, LoadTakesOnlyBonusesTheGameCanHold)
{
    struct Case {
        SavedBonus bonus;
        bool loads;
    };
    // The bonus id and its mesh file have to agree. god.x with God and bomba+2.x with BombaPlus2
    // load. A mesh that is no bonus, or a bonus mesh under another id, keeps the game in the menu.
    for (const Case& c : {Case{{God, "god.x", 4.0f, 0.04f}, true}, Case{{BombaPlus2, "bomba+2.x", 9.0f, 0.04f}, true},
                          Case{{God, "block1.x", 4.0f, 0.04f}, false}, Case{{God, "bomba+2.x", 4.0f, 0.04f}, false}}) {
        SavedGame saved;
        saved.levelNumber = 3;
        saved.lives = 2;
        saved.hardLevel = 1;
        saved.nextLifeScore = 10000;
        saved.bonuses = {c.bonus};
        ASSERT_TRUE(WriteSave(PlayerFolder(), saved));
        // Resetting the running flag and reshowing the menu makes each case click load from the
        // same starting screen.
        game->play.GameRunning = false;
        game->ShowMainMenu();
        ClickCentreOf(Button(MainMenu, "load.int"));
        EXPECT_EQ(game->GameMode, c.loads ? ModePlay : ModeMenu) << c.bonus.meshFile;
        if (c.loads) {
            ASSERT_EQ(game->play.ActiveBonuses.size(), 1u);
            EXPECT_EQ(game->play.ActiveBonuses[0].id, c.bonus.id);
            EXPECT_EQ(game->play.ActiveBonuses[0].icon.name, c.bonus.meshFile);
        }
    }
}

TEST_F(MenuTest, TheTopTenShowsTheTenBestOfMore)
{
    ScoreTable table;
    // Twelve rows are written with scores 100 to 1200, so only the best ten, from 1200 down to
    // 300, should show.
    for (int k = 1; k <= 12; ++k)
        table.Insert(k * 100, "2000-Feb-21", "player" + std::to_string(k), "1");
    ASSERT_TRUE(table.Write(PlayerFolder()));
    ClickCentreOf(Button(MainMenu, "top10.int"));
    ASSERT_EQ(game->ScreenId, TopTen);
    const WidgetList& list = List(TopTen);
    ASSERT_EQ(list.labels.size(), 20u);
    for (int row = 0; row < 10; ++row) {
        // The labels alternate name and score for each row, and the rows sit 45 pixels apart from
        // y 148.
        const TextLabel& name = *list.labels[2 * row];
        const TextLabel& score = *list.labels[2 * row + 1];
        EXPECT_EQ(name.text, "player" + std::to_string(12 - row));
        EXPECT_EQ(score.text, std::to_string((12 - row) * 100));
        EXPECT_EQ(name.x, 250.0f);
        EXPECT_EQ(score.x, 700.0f);
        EXPECT_EQ(name.y, 148.0f + 45.0f * row);
        EXPECT_EQ(score.y, name.y);
    }
    // The widgets are the background, two frames for each of the ten rows, and the back button.
    EXPECT_EQ(list.widgets.size(), 22u) << "background, twenty frames, back";
    ClickCentreOf(Button(TopTen, "back.int"));
    EXPECT_EQ(game->ScreenId, MainMenu);
}

TEST_F(MenuTest, AnEmptyTableShowsEmptyFrames)
{
    game->menus.ShowTopTen();
    EXPECT_TRUE(List(TopTen).labels.empty());
    // An empty table still builds all 22 widgets, only with no labels.
    EXPECT_EQ(List(TopTen).widgets.size(), 22u);
}

TEST_F(MenuTest, AnyKeyOrButtonLeavesTheEndPictureAfterOneFrame)
{
    struct Case {
        const char* what;
        int key;       // 0: none
        int button;    // -1: none, 0 left, 1 right
        bool leaves;
    };
    const Case cases[] = {
        {"space held", Vk::Space, -1, true},
        {"a letter held", Vk::LetterA + 10, -1, true},
        {"left button held", 0, 0, true},
        {"right button held", 0, 1, true},
        {"nothing", 0, -1, false},
    };
    // Both end screens share the same cases: a key or a mouse button held leaves for the name
    // entry, and nothing held stays.
    for (void (GameApp::*end)() : {&GameApp::ShowGameOver, &GameApp::ShowYouWin}) {
        for (const Case& c : cases) {
            platform.input.keys.clear();
            if (c.key)
                Hold(c.key);
            (game.get()->*end)();
            const int endScreen = game->ScreenId;
            auto frame = [&] {
                // A fresh mouse state each frame clears any button, and 0x80 marks the chosen
                // button as pressed.
                platform.input.next = MouseState{};
                if (c.button >= 0)
                    platform.input.next.buttons[c.button] = 0x80;
                game->ElapsedTime = 0.02f;
                game->Update();
                game->Draw();
            };
            // The first frame only shows the picture, and the second frame obeys any input held.
            frame();
            EXPECT_EQ(game->ScreenId, endScreen) << c.what << ": the picture shows for one frame";
            frame();
            EXPECT_EQ(game->ScreenId, c.leaves ? EnterName : endScreen) << c.what;
        }
    }
    platform.input.keys.clear();
    // The name entry is drawn over the top ten, with its single text box already focused.
    EXPECT_EQ(List(EnterName).underlay, &List(TopTen));
    ASSERT_EQ(List(EnterName).textBoxes.size(), 1u);
    EXPECT_TRUE(List(EnterName).textBoxes[0]->focused);
}

TEST_F(MenuTest, TheNameEnteredGoesIntoTheTableWithTheScore)
{
    // The fraction is dropped when the score enters the table, so 4321.9 becomes 4321.
    game->play.Score = 4321.9f;
    game->ShowGameOver();
    // Space is held for two steps: the first only shows the end picture, and the second leaves for
    // the name entry.
    Hold(Vk::Space);
    Step();
    Step();
    Hold(Vk::Space, false);
    ASSERT_EQ(game->ScreenId, EnterName);
    Menus().Type("Kollo");
    ClickCentreOf(Button(EnterName, "ok.int"));
    EXPECT_EQ(game->ScreenId, TopTen);

    ScoreTable table;
    table.Read(PlayerFolder());
    std::vector<ScoreRow> rows = table.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Kollo");
    EXPECT_EQ(rows[0].score, 4321);
    // After ok, the top ten lists the new name and score as its only row.
    EXPECT_EQ(LabelTexts(List(TopTen)), (std::vector<std::string>{"Kollo", "4321"}));
}
} // namespace
