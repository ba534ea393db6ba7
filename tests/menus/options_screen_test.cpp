// The options screen: the sliders' limits, brightness through the gamma
// ramp, OK and Cancel, and the confirmation when the hard level changes while
// a game runs.
#include <gtest/gtest.h>

#include "menu_test_game.h"
#include "render/brightness.h"
#include "saves/options_file.h"

using namespace kollo2;

namespace {
// Positions of the sliders in the Options list's sliders vector.
enum SliderIndex { SoundSlider = 0, MusicSlider = 1, BrightnessSlider = 2 };
// Positions of the hard level radio buttons in radio group 0; hardLevel 0, 1 and 2 match them in
// the tests below.
enum RadioIndex { Novice = 0, Expert = 1, Master = 2 };

class OptionsTest : public MenuTest {
protected:
    // Opens Options by clicking the main menu's button. The extra frame lets the screen's first
    // update pass before a test clicks on it.
    void OpenOptions()
    {
        ClickCentreOf(Button(MainMenu, "options.int"));
        ASSERT_EQ(game->ScreenId, Options);
        Step(); // the screen's first frame only shows it
    }
    // at() throws on an index past the sliders.
    Slider& Knob(int index) { return *List(Options).sliders.at(index); }
    Widget& Radio(int index) { return *List(Options).radioGroups[0].at(index); }
    // Checks boxes in the order sound, music.
    Widget& CheckBox(int index) { return *List(Options).widgets.at(1 + index); }

    // Press on the knob, drag it by dx, let go.
    void Drag(int slider, int dx)
    {
        // Grabs the knob at its centre, then moves it with the button held, so the press, the drag
        // and the release come on three frames.
        Slider& knob = Knob(slider);
        Menus().MovePointerTo(knob.x + knob.width / 2, knob.y + knob.height / 2);
        Step(0.02f, 0, 0, true);
        // A large dx carries the pointer past the rail's end; the value stops at the range limit.
        Step(0.02f, dx, 0, true);
        Step();
    }
    // Reads options.dat back into a default GameOptions.
    GameOptions Written()
    {
        GameOptions options;
        ReadOptions(PlayerFolder(), options);
        return options;
    }
    // True once anything has written options.dat, whatever it holds.
    bool OptionsWritten() const { return std::filesystem::exists(PlayerFolder() / "options.dat"); }
};

TEST_F(OptionsTest, TheScreenShowsTheOptionsItFinds)
{
    game->options.soundOn = 0;
    game->options.hardLevel = 2;
    // Volume 75 in the sound range 50..100 is half way.
    game->activeSoundVolume = 75;
    OpenOptions();
    EXPECT_EQ(CheckBox(0).imageList, "check_free.int");
    EXPECT_FALSE(CheckBox(0).checked);
    EXPECT_EQ(CheckBox(1).imageList, "check_full.int");
    EXPECT_TRUE(CheckBox(1).checked);
    EXPECT_EQ(Radio(Master).imageList, "radio_full.int");
    EXPECT_EQ(Radio(Expert).imageList, "radio_free.int");
    // Half way: the knob's centre in the middle of 590..820.
    EXPECT_EQ(Knob(SoundSlider).x, 590 + 115 - 12);
    // Music at its default sits at the right end, 820, less the same 12.
    EXPECT_EQ(Knob(MusicSlider).x, 820 - 12);
    // The rail lies 10 below the knob's top.
    EXPECT_EQ(Knob(SoundSlider).rail.y, Knob(SoundSlider).y + 10);
}

TEST_F(OptionsTest, TheSoundSliderStaysWithinFiftyAndAHundred)
{
    OpenOptions();
    // Dragged far left, the volume stops at 50 and the knob's left edge at 590 - 12 = 578.
    Drag(SoundSlider, -1000);
    EXPECT_EQ(game->options.soundVolume, 50);
    EXPECT_EQ(game->activeSoundVolume, 50);
    EXPECT_EQ(Knob(SoundSlider).x, 590 - 12);
    // Dragged far right, the volume stops at 100 and the knob at 820 - 12 = 808.
    Drag(SoundSlider, 1000);
    EXPECT_EQ(game->options.soundVolume, 100);
    EXPECT_EQ(game->activeSoundVolume, 100);
    EXPECT_EQ(Knob(SoundSlider).x, 820 - 12);
}

TEST_F(OptionsTest, BrightnessEndsSendTheRampsForOneHundredAndTwoFiftyFive)
{
    OpenOptions();
    // Brightness spans 100..255; each end sends its matching ramp to the device at once, before
    // OK.
    Drag(BrightnessSlider, -1000);
    EXPECT_EQ(Device().gamma, BrightnessRamp(100));
    EXPECT_EQ(game->activeBrightness, 100);
    EXPECT_EQ(game->options.brightness, 100);
    Drag(BrightnessSlider, 1000);
    EXPECT_EQ(Device().gamma, BrightnessRamp(255));
    EXPECT_EQ(game->options.brightness, 255);
}

TEST_F(OptionsTest, TheMusicSliderFollowsTheMusicOnlyWhileItIsOn)
{
    OpenOptions();
    Drag(MusicSlider, -1000);
    EXPECT_EQ(game->activeMusicVolume, 50);
    // The master volume is the music volume times 50, less 5000: 50 * 50 - 5000 = -2500, and 100
    // gives 0.
    EXPECT_EQ(game->music.MasterVolume(), 50 * 50 - 5000);
    ClickCentreOf(CheckBox(1)); // music off
    // Music off gives -5000, whatever the slider shows.
    EXPECT_EQ(game->music.MasterVolume(), -5000);
    Drag(MusicSlider, 1000);
    EXPECT_EQ(game->activeMusicVolume, 100);
    // The slider still moves the active volume, but music that is off keeps -5000.
    EXPECT_EQ(game->music.MasterVolume(), -5000) << "music off stays faint";
}

TEST_F(OptionsTest, OkWritesTheOptionsAndGoesBack)
{
    OpenOptions();
    // Opening the screen writes no file.
    EXPECT_FALSE(OptionsWritten()) << "nothing written by opening the screen";
    ClickCentreOf(CheckBox(0)); // sound off
    EXPECT_EQ(game->options.soundOn, 0);
    // check_free is the image of an unchecked box.
    EXPECT_EQ(CheckBox(0).imageList, "check_free.int");
    ClickCentreOf(Radio(Novice));
    Drag(SoundSlider, -1000);
    ClickCentreOf(Button(Options, "ok.int"));
    EXPECT_EQ(game->ScreenId, MainMenu);
    GameOptions written = Written();
    EXPECT_EQ(written.soundOn, 0);
    EXPECT_EQ(written.hardLevel, 0);
    EXPECT_EQ(written.soundVolume, 50);
}

TEST_F(OptionsTest, AnotherHardLevelDuringAGameAsksFirst)
{
    // With a game running, a change of hard level needs confirmation.
    game->play.GameRunning = true;
    game->ShowMainMenu();
    OpenOptions();
    ClickCentreOf(Radio(Novice));
    ClickCentreOf(Button(Options, "ok.int"));
    EXPECT_EQ(game->ScreenId, ConfirmCancelGame);
    // The confirmation is drawn over Options, and nothing is written until it is answered.
    EXPECT_EQ(List(ConfirmCancelGame).underlay, &List(Options));
    EXPECT_FALSE(OptionsWritten());
}

TEST_F(OptionsTest, TheSameHardLevelChosenAgainDoesNotAsk)
{
    game->play.GameRunning = true;
    game->ShowMainMenu();
    OpenOptions();
    ClickCentreOf(Radio(Novice));
    // Novice then Expert ends on the level the game began with (1), so OK does not ask.
    ClickCentreOf(Radio(Expert));
    ClickCentreOf(Button(Options, "ok.int"));
    EXPECT_EQ(game->ScreenId, MainMenu);
    EXPECT_TRUE(game->play.GameRunning);
    EXPECT_EQ(Written().hardLevel, 1);
}

TEST_F(OptionsTest, AbandoningTheGameKeepsTheNewHardLevel)
{
    game->play.GameRunning = true;
    game->ShowMainMenu();
    OpenOptions();
    ClickCentreOf(Radio(Master));
    ClickCentreOf(Button(Options, "ok.int"));
    // Confirming ends the game, so the main menu loses its continue button, and the new level 2 is
    // written.
    ClickCentreOf(Button(ConfirmCancelGame, "ok.int"));
    EXPECT_EQ(game->ScreenId, MainMenu);
    EXPECT_FALSE(game->play.GameRunning);
    EXPECT_EQ(Find(MainMenu, "continue.int"), nullptr);
    EXPECT_EQ(Written().hardLevel, 2);
}

TEST_F(OptionsTest, KeepingTheGamePutsTheHardLevelBackAndStaysOnOptions)
{
    game->play.GameRunning = true;
    game->ShowMainMenu();
    OpenOptions();
    ClickCentreOf(CheckBox(0)); // sound off
    ClickCentreOf(Radio(Master));
    ClickCentreOf(Button(Options, "ok.int"));
    // Cancel keeps the game and returns to Options with the hard level back at 1; the sound box
    // unchecked before OK is back on as well.
    ClickCentreOf(Button(ConfirmCancelGame, "cancel.int"));
    EXPECT_EQ(game->ScreenId, Options);
    EXPECT_TRUE(game->play.GameRunning);
    EXPECT_EQ(game->options.hardLevel, 1);
    EXPECT_EQ(game->options.soundOn, 1);
    EXPECT_EQ(Radio(Expert).imageList, "radio_full.int");
    EXPECT_EQ(Radio(Master).imageList, "radio_free.int");
    EXPECT_EQ(Written().hardLevel, 1);
}

TEST_F(OptionsTest, CancelLeavesTheMusicAsItWas)
{
    // The music state the options file starts with, and how often the music box is clicked.
    struct Case {
        int musicOn;
        int toggles;
    };
    // Two toggles end where they started and one ends opposite; Cancel has to restore the start in
    // both.
    for (Case c : {Case{1, 2}, Case{0, 2}, Case{1, 1}, Case{0, 1}}) {
        GameOptions start;
        start.musicOn = c.musicOn;
        ASSERT_TRUE(WriteOptions(PlayerFolder(), start));
        // Reloading the level applies the written musicOn: volume 0 when on, -5000 when off.
        game->LoadLevel(); // the level start reads the options and sets the music
        const int before = game->music.MasterVolume();
        EXPECT_EQ(before, c.musicOn ? 0 : -5000);
        OpenOptions();
        for (int k = 0; k < c.toggles; ++k) {
            ClickCentreOf(CheckBox(1));
            // Each click flips musicOn: starting from on, the clicks give 0 and then 1.
            EXPECT_EQ(game->options.musicOn, (c.musicOn + k + 1) % 2);
            EXPECT_EQ(game->music.MasterVolume(), game->options.musicOn ? 0 : -5000) << "at once";
        }
        ClickCentreOf(Button(Options, "cancel.int"));
        EXPECT_EQ(game->ScreenId, MainMenu);
        // After Cancel, both the option and the volume match the start, and the file still holds
        // the start value.
        EXPECT_EQ(game->options.musicOn, c.musicOn);
        EXPECT_EQ(game->music.MasterVolume(), before) << "music " << c.musicOn << ", " << c.toggles << " toggles";
        EXPECT_EQ(Written().musicOn, c.musicOn);
    }
}

TEST_F(OptionsTest, CancelPutsBackVolumesAndBrightness)
{
    // All three sliders go to their low ends before Cancel, so every value has something to
    // restore.
    OpenOptions();
    Drag(SoundSlider, -1000);
    Drag(MusicSlider, -1000);
    Drag(BrightnessSlider, -1000);
    ClickCentreOf(Button(Options, "cancel.int"));
    // Cancel brings back the defaults 100, 100 and 255, the full brightness ramp and music volume
    // 0.
    EXPECT_EQ(game->activeSoundVolume, 100);
    EXPECT_EQ(game->activeMusicVolume, 100);
    EXPECT_EQ(game->activeBrightness, 255);
    EXPECT_EQ(game->options.soundVolume, 100);
    EXPECT_EQ(Device().gamma, BrightnessRamp(255));
    EXPECT_EQ(game->music.MasterVolume(), 0);
}
} // namespace
