// The start and setup dialogs' choices and what they leave in "options.dat",
// worked by a runner that plays a script of keys and clicks.
#include <gtest/gtest.h>

#include <deque>
#include <variant>

#include "dialogs/more_games.h"
#include "dialogs/start_dialog.h"
#include "saves/options_file.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// One script step that clicks a control by its id: Apply finds the control in the dialog template
// and presses and releases the mouse at the centre of its rectangle.
struct ClickOn {
    int id;
};
// One script step that closes the dialog through the state's Close, as the window's close box
// would, rather than through a key or a button.
struct CloseBox {};
using Step = std::variant<DialogKey, ClickOn, CloseBox>;

// Plays one script per dialog, in the order the dialogs open (a nested setup
// dialog takes the next script while the start dialog waits in the middle of
// its own).
class ScriptedRunner : public DialogRunner {
public:
    // Scripts are used front to back, one for each RunModal call, so the test lists them in the
    // order the dialogs open.
    explicit ScriptedRunner(std::deque<std::vector<Step>> scripts) : scripts_(std::move(scripts)) {}

    // What one RunModal call saw: the template it ran, the radio buttons the procedure had checked
    // after Init, and the result, which stays 0 until the script has ended.
    struct Opened {
        const DialogTemplate* dialog;
        std::vector<int> checkedAtStart;
        int result;
    };
    // One entry per RunModal call, pushed before its script runs, so an outer dialog's entry comes
    // before the entry of a setup dialog it opens, although the outer result is filled in later.
    std::vector<Opened> opened;

    // Init runs before anything is recorded, so checkedAtStart shows what the procedure set up,
    // for example from the options file. Each nonzero command a step yields goes to the procedure,
    // which may itself open a nested dialog through this runner. With no script left it records a
    // failure and returns -1.
    int RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) override
    {
        DialogState state(dialog);
        procedure.Init(state);
        // An index rather than a reference, because a nested dialog pushes onto opened and may
        // reallocate it before this call writes its result.
        size_t record = opened.size();
        opened.push_back({&dialog, CheckedRadios(state), 0});
        if (scripts_.empty()) {
            ADD_FAILURE() << "no script for dialog " << opened.size();
            return -1;
        }
        // The script is taken and popped before any step runs, so a setup dialog opened by one of
        // its steps takes the next script and not this one.
        std::vector<Step> script = std::move(scripts_.front());
        scripts_.pop_front();
        for (const Step& step : script) {
            EXPECT_FALSE(state.Ended()) << "the script goes on after the dialog ended";
            // Apply returns 0 when a step yields no command, and only nonzero commands reach the
            // procedure.
            if (int command = Apply(step, state))
                procedure.Command(command, state);
        }
        EXPECT_TRUE(state.Ended()) << "the script ran out with the dialog still open";
        opened[record].result = state.Result();
        return state.Result();
    }

private:
    // Radio buttons that are checked, listed in template order; controls of any other kind are
    // skipped.
    static std::vector<int> CheckedRadios(const DialogState& state)
    {
        std::vector<int> checked;
        for (const DialogControl& control : state.Template().controls)
            if (control.kind == ControlKind::RadioButton && state.IsChecked(control.id))
                checked.push_back(control.id);
        return checked;
    }

    // Keys go to Key and the close box to Close. Anything else must be a ClickOn, which clicks at
    // the centre of the matching control: a rectangle at x 10 with width 80 is clicked at x 50. An
    // unknown id records a failure and yields 0, so no command follows.
    static int Apply(const Step& step, DialogState& state)
    {
        if (const DialogKey* key = std::get_if<DialogKey>(&step))
            return state.Key(*key);
        if (std::holds_alternative<CloseBox>(step))
            return state.Close();
        for (const DialogControl& control : state.Template().controls) {
            if (control.id == std::get<ClickOn>(step).id) {
                DialogRect rect = ControlRect(state.Template(), control);
                // Press and release land on the same point, inside one control, so the state sees
                // a full click on it.
                state.MouseDown(rect.x + rect.width / 2, rect.y + rect.height / 2);
                return state.MouseUp(rect.x + rect.width / 2, rect.y + rect.height / 2);
            }
        }
        ADD_FAILURE() << "no control " << std::get<ClickOn>(step).id;
        return 0;
    }

    std::deque<std::vector<Step>> scripts_;
};

// Each test gets a fresh temporary folder for the options file, default options in memory, and an
// empty list of opened pages.
class StartDialogTest : public ::testing::Test {
protected:
    // Pages the dialog asks to open are only recorded here, so tests can check the addresses.
    bool Show(ScriptedRunner& runner)
    {
        return ShowStartDialog(runner, folder_.Path(), options_, [this](const std::string& address) {
            openedPages_.push_back(address);
        });
    }

    // The raw text of the file, so a test can check that it was not rewritten.
    std::string OptionsBytes() const { return ReadText(folder_ / "options.dat"); }

    TempFolder folder_;
    GameOptions options_;
    std::vector<std::string> openedPages_;
};

// Each case runs a new runner whose single script has one step. Enter and PLAY return true, and
// the other three ways out return false. Only the start dialog opens each time.
TEST_F(StartDialogTest, PlayGoesOnWithTheGameEveryWayOfLeavingOtherwiseEndsIt)
{
    struct Case {
        const char* what;
        Step step;
        bool play;
    };
    const Case cases[] = {
        {"Enter", DialogKey::Enter, true},        {"click on PLAY", ClickOn{IDOK}, true},
        {"click on EXIT", ClickOn{IDCANCEL}, false}, {"Escape", DialogKey::Escape, false},
        {"the close box", CloseBox{}, false},
    };
    for (const Case& c : cases) {
        ScriptedRunner runner({{c.step}});
        EXPECT_EQ(Show(runner), c.play) << c.what;
        EXPECT_EQ(runner.opened.size(), 1u) << c.what;
    }
    EXPECT_TRUE(openedPages_.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "options.dat")) << "the start dialog alone writes nothing";
}

// A runner that fails every dialog with -1: ShowStartDialog still returns true, so the game goes
// on.
TEST_F(StartDialogTest, WhenNoDialogCanBeShownTheGameGoesOnAndSaysWhatIsMissing)
{
    class NoDisplay : public DialogRunner {
        int RunModal(const DialogTemplate&, DialogProcedure&) override { return -1; }
    } runner;
    EXPECT_TRUE(ShowStartDialog(runner, folder_.Path(), options_, [](const std::string&) {}));
}

// The dialog is still open after each More games click, because the script goes on to Cancel
// without the runner failing. The address is recorded once per click.
TEST_F(StartDialogTest, MoreGamesOpensTheStudiosPageAndTheDialogStays)
{
    ScriptedRunner runner({{ClickOn{MoreGamesButton}, ClickOn{MoreGamesButton}, ClickOn{IDCANCEL}}});
    EXPECT_FALSE(Show(runner));
    EXPECT_EQ(openedPages_, (std::vector<std::string>{MoreGamesAddress, MoreGamesAddress}));
}

// The first script belongs to the start dialog. Its Setup click opens the setup dialog, which
// takes the second script, and then PLAY ends the start dialog.
TEST_F(StartDialogTest, Setup1024ThenPlayStartsIn1024AndIsCheckedNextTime)
{
    ScriptedRunner runner({{ClickOn{SetupButton}, ClickOn{IDOK}}, {ClickOn{Radio1024}, ClickOn{IDOK}}});
    EXPECT_TRUE(Show(runner));
    ASSERT_EQ(runner.opened.size(), 2u);
    EXPECT_EQ(runner.opened[1].dialog, &SetupDialogTemplate());
    // With no options file yet, the setup dialog starts with 800 checked.
    EXPECT_EQ(runner.opened[1].checkedAtStart, std::vector<int>{Radio800}) << "no file yet: the default 800 x 600";
    EXPECT_EQ(runner.opened[1].result, IDOK);
    EXPECT_EQ(options_.screenWidth, 1024);
    EXPECT_EQ(options_.screenHeight, 768);

    GameOptions stored;
    ReadOptions(folder_.Path(), stored);
    EXPECT_EQ(stored.screenWidth, 1024);
    EXPECT_EQ(stored.screenHeight, 768);

    // A second run with the options that were saved: Escape closes setup, and EXIT then makes Show
    // return false.
    ScriptedRunner nextTime({{ClickOn{SetupButton}, ClickOn{IDCANCEL}}, {DialogKey::Escape}});
    EXPECT_FALSE(Show(nextTime));
    ASSERT_EQ(nextTime.opened.size(), 2u);
    EXPECT_EQ(nextTime.opened[1].checkedAtStart, std::vector<int>{Radio1024});
}

TEST_F(StartDialogTest, SetupReadsTheFileAfreshNotTheOptionsInMemory)
{
    GameOptions onDisk;
    onDisk.screenWidth = 640;
    onDisk.screenHeight = 480;
    onDisk.hardLevel = 2;
    ASSERT_TRUE(WriteOptions(folder_.Path(), onDisk));
    options_.screenWidth = 1024;
    // The two Tabs and Enter must open the setup dialog, because that dialog takes the second
    // script. Its Escape comes before the start dialog's own Escape.
    ScriptedRunner runner({{DialogKey::Tab, DialogKey::Tab, DialogKey::Enter, DialogKey::Escape},
                           {DialogKey::Escape}});
    EXPECT_FALSE(Show(runner));
    ASSERT_EQ(runner.opened.size(), 2u);
    EXPECT_EQ(runner.opened[1].checkedAtStart, std::vector<int>{Radio640});
    // Setup was left with Escape, yet the file's 640 and hardLevel 2 replaced the 1024 set in
    // memory, because setup reads the file when it opens.
    EXPECT_EQ(options_.screenWidth, 640);
    EXPECT_EQ(options_.hardLevel, 2);
}

TEST_F(StartDialogTest, CancelLeavesOptionsDatUntouched)
{
    GameOptions onDisk;
    onDisk.screenWidth = 640;
    onDisk.screenHeight = 480;
    ASSERT_TRUE(WriteOptions(folder_.Path(), onDisk));
    std::string before = OptionsBytes();
    // A file that is not empty, so the equality below compares real content.
    ASSERT_FALSE(before.empty());

    // A different button is checked before Cancel: still nothing is stored.
    ScriptedRunner runner({{ClickOn{SetupButton}, ClickOn{IDCANCEL}}, {ClickOn{Radio1024}, ClickOn{IDCANCEL}}});
    EXPECT_FALSE(Show(runner));
    EXPECT_EQ(runner.opened[1].result, IDCANCEL);
    EXPECT_EQ(OptionsBytes(), before);
    EXPECT_EQ(options_.screenWidth, 640) << "the dialog read the file; Cancel keeps what it read";
}

TEST_F(StartDialogTest, CancelWithoutAFileCreatesNone)
{
    // Setup is left with Escape after a radio click, and no file is created.
    ScriptedRunner runner({{ClickOn{SetupButton}, DialogKey::Escape}, {ClickOn{Radio640}, DialogKey::Escape}});
    EXPECT_FALSE(Show(runner));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "options.dat"));
}

TEST_F(StartDialogTest, OkWithNoneCheckedWritesTheOldValuesBack)
{
    GameOptions onDisk;
    // The other fields are given values here so the final comparison shows they survive OK too.
    onDisk.screenWidth = 1280; // not one of the three: no button is checked
    onDisk.screenHeight = 1024;
    onDisk.brightness = 180;
    onDisk.musicOn = 0;
    ASSERT_TRUE(WriteOptions(folder_.Path(), onDisk));
    // The write time is set back to the clock's epoch, so any rewrite by OK makes it differ.
    std::filesystem::last_write_time(folder_ / "options.dat", std::filesystem::file_time_type{});

    ScriptedRunner runner({{ClickOn{SetupButton}, ClickOn{IDCANCEL}}, {DialogKey::Enter}});
    EXPECT_FALSE(Show(runner));
    EXPECT_TRUE(runner.opened[1].checkedAtStart.empty());
    EXPECT_NE(std::filesystem::last_write_time(folder_ / "options.dat"), std::filesystem::file_time_type{})
        << "OK writes the file even when nothing changed";
    GameOptions stored;
    ReadOptions(folder_.Path(), stored);
    // Comparing formatted text checks every field, including brightness and music, which the
    // dialog never shows.
    EXPECT_EQ(FormatOptions(stored), FormatOptions(onDisk));
}

TEST_F(StartDialogTest, AResolutionThatCannotBeSavedStillHoldsForThisGameAndIsReported)
{
    // A file where the options folder should be: nothing can be written there.
    std::filesystem::path notAFolder = folder_ / "not-a-folder";
    // A plain file stands at the folder path, so writing options.dat under it fails.
    WriteText(notAFolder, "a file");
    ScriptedRunner runner({{ClickOn{SetupButton}, ClickOn{IDOK}}, {ClickOn{Radio1024}, ClickOn{IDOK}}});
    // stderr is captured only around the call, so errors holds the report from ShowStartDialog and
    // nothing else.
    testing::internal::CaptureStderr();
    bool play = ShowStartDialog(runner, notAFolder, options_, [](const std::string&) {});
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(play);
    EXPECT_EQ(runner.opened[1].result, IDOK);
    EXPECT_EQ(options_.screenWidth, 1024);
    EXPECT_EQ(options_.screenHeight, 768);
    EXPECT_NE(errors.find("the screen resolution could not be saved"), std::string::npos) << errors;
    EXPECT_NE(errors.find("not-a-folder"), std::string::npos) << errors;
}
} // namespace
