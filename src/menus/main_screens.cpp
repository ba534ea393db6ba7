// The main menu, its two confirmations, the top ten with the name entry, and
// the screens that end a level or a game.
#include <string>
#include <utility>

#include "menus/menu_frame.h"
#include "platform/user_folder.h"
#include "platform/virtual_keys.h"
#include "saves/player_files.h"
#include "saves/score_table.h"

namespace kollo2 {

namespace {
// Both the plain new-game button and the confirmation's ok start level 1 with 5 lives, through
// StartsNewGame.
constexpr int FirstLevel = 1;
constexpr int StartingLives = 5;

constexpr int TopTenRows = 10;
// Frame tops run 140 + 45k, so the tenth frame's top is 545.
constexpr int FirstRowTop = 140, RowStep = 45;
// Names start 8 below each frame top. The tenth name sits at 148 + 45 * 9 = 553, and the next
// would be 598, which stops the loop, so at most ten rows are labelled.
constexpr int FirstNameTop = 148, NameRowsEnd = 598;

// The main menu's questions: ok does what was asked, cancel goes back.
void AddMainMenuQuestion(ScreenBuilder add, WidgetCallback ok, WidgetCallback cancel, const char* question)
{
    add.Button("ok.int", {250, 500, 216, 30}, std::move(ok));
    add.Button("cancel.int", {520, 500, 216, 30}, std::move(cancel));
    add.Label(question, 500, 300, 25, 25, AlignCentre);
}
} // namespace

WidgetCallback MenuFrame::StartsNewGame()
{
    return [this](Widget&) { game_.StartNewGame(FirstLevel, StartingLives); };
}

void MenuFrame::ShowMainMenu()
{
    const MenuGameState s = State();
    ScreenBuilder add = BeginScreen(MainMenu, s);
    add.Picture("main_background.int", FullScreen);
    // While a game runs, new game goes through the confirmation instead of starting at once.
    if (s.gameRunning)
        add.Button("continue.int", {350, 150, 300, 45}, [this](Widget&) { game_.ContinueGame(); });
    add.Button("newgame.int", {350, 210, 300, 45}, s.gameRunning ? Opens(&MenuFrame::ShowConfirmNewGame) : StartsNewGame());
    add.Button("load.int", {350, 270, 300, 45}, [this](Widget&) { game_.LoadGame(); });
    add.Button("options.int", {350, 330, 300, 45}, Opens(&MenuFrame::ShowOptions));
    add.Button("top10.int", {350, 390, 300, 45}, Opens(&MenuFrame::ShowTopTen));
    add.Button("help.int", {350, 450, 300, 45}, Opens(&MenuFrame::ShowHelpStory));
    add.Button("exit.int", {350, 510, 300, 45}, Opens(&MenuFrame::ShowConfirmQuit));
}

void MenuFrame::ShowConfirmQuit()
{
    AddMainMenuQuestion(BeginConfirmation(ConfirmQuit, MainMenu), [this](Widget&) { game_.QuitGame(); },
                        Opens(&MenuFrame::ShowMainMenu), "Do you really want to quit the game ?");
}

void MenuFrame::ShowConfirmNewGame()
{
    AddMainMenuQuestion(BeginConfirmation(ConfirmNewGame, MainMenu), StartsNewGame(),
                        Opens(&MenuFrame::ShowMainMenu), "Do you really want to start new game ?");
}

void MenuFrame::BuildTopTen(const MenuGameState& s)
{
    ScreenBuilder add = BeginScreen(TopTen, s);
    add.Picture("main_background.int", FullScreen);
    for (int k = 0; k < TopTenRows; ++k)
        add.Picture("ramka1.int", {240, FirstRowTop + RowStep * k, 400, 40}, BlendMode::Translucent, 0.5f);
    for (int k = 0; k < TopTenRows; ++k)
        add.Picture("ramka2.int", {650, FirstRowTop + RowStep * k, 200, 40}, BlendMode::Translucent, 0.5f);
    // The table is read again from the user folder each time the screen is built, so a score just
    // added shows up.
    ScoreTable table;
    table.Read(UserFolder());
    int top = FirstNameTop;
    for (const ScoreRow& row : table.Rows()) {
        if (top >= NameRowsEnd)
            break;
        add.Label(row.name, 250, static_cast<float>(top), 25, 25);
        add.Label(std::to_string(row.score), 700, static_cast<float>(top), 25, 25);
        top += RowStep;
    }
    add.Button("back.int", {700, 670, 144, 40}, Opens(&MenuFrame::ShowMainMenu));
}

void MenuFrame::ShowTopTen() { BuildTopTen(State()); }

void MenuFrame::ShowEnterName()
{
    const MenuGameState s = State();
    // The top ten is built first; the name entry then points its underlay at that list, so the
    // scores show behind the entry box.
    BuildTopTen(s);
    ScreenBuilder add = BeginScreen(EnterName, s);
    add.Picture("main_background2.int", {250, 150, 600, 350});
    add.Label("Enter your name", 550, 250, 25, 25, AlignCentre);
    TextBox& box = add.List().AddTextBox();
    static_assert(TextBox::MaxLength <= ScoreTable::LongestName, "the table must read back every name typed");
    add.Place(box, "ramka1.int", {430, 330, 260, 40}, BlendMode::Translucent, WidgetKind::TextFrame, 0.5f);
    box.focused = true;
    add.Button("ok.int", {600, 450, 180, 25}, [this](Widget&) { game_.AddScore(); });
    add.List().underlay = &lists_[TopTen];
}

// Remembers which screen comes next and shows the notice over the current screen; ok reaches
// CloseNotSaved, which calls that remembered method.
void MenuFrame::ShowNotSaved(const char* what, const std::string& whyNot, void (MenuFrame::*next)())
{
    ReportNotSaved(what, whyNot);
    afterNotSaved_ = next;
    ScreenBuilder add = BeginConfirmation(NotSaved, static_cast<MenuScreenId>(State().screenId));
    add.Label(std::string("Could not save ") + what + " !", 500, 300, 25, 25, AlignCentre);
    add.Label("Is the disk full or read-only ?", 500, 350, 25, 25, AlignCentre);
    add.Button("ok.int", {392, 490, 216, 30}, Opens(&MenuFrame::CloseNotSaved));
}

// Goes on to whatever screen ShowNotSaved was last told to show next.
void MenuFrame::CloseNotSaved() { (this->*afterNotSaved_)(); }

void MenuFrame::ShowLevelComplete()
{
    const MenuGameState s = State();
    s.gameRunning = false;
    ScreenBuilder add = BeginScreen(LevelComplete, s);
    add.Picture("level_complete.int", FullScreen);
    add.Button("continue.int", {500, 680, 292, 40}, [this](Widget&) { game_.StartNextLevel(); });
    add.Button("save.int", {150, 680, 292, 40}, [this](Widget&) { game_.SaveGame(); }); // last: HideSaveButton finds it there
    // Enter goes on to the next level, as the continue button does. A button of
    // the same update may already have left the screen: then the level has started.
    add.List().SetFrameCallback([this](WidgetList&) {
        const MenuGameState now = State();
        if (now.screenId == LevelComplete && now.input.KeyDown(Vk::Return) && now.keyDelay <= 0.0f)
            game_.StartNextLevel();
    });
}

// Shared by the game-over and win pictures; both go on to ShowEnterName, which replaces this
// screen from inside its own frame callback.
void MenuFrame::BuildEndPicture(MenuScreenId id, const char* images)
{
    const MenuGameState s = State();
    s.gameRunning = false;
    ScreenBuilder add = BeginScreen(id, s);
    add.Picture(images, FullScreen);
    // Any key or mouse button leaves the end picture for the name entry.
    add.List().SetFrameCallback([this](WidgetList&) {
        const MenuGameState now = State();
        // Mouse buttons count only on their down edge, taken from buttonEdges, while keys count
        // whenever any key is down.
        if (now.input.AnyKeyDown() || now.buttonEdges.leftDown || now.buttonEdges.rightDown)
            ShowEnterName();
    });
}

void MenuFrame::ShowGameOver() { BuildEndPicture(GameOver, "gameover.int"); }

void MenuFrame::ShowYouWin() { BuildEndPicture(YouWin, "youwin.int"); }

} // namespace kollo2
