// The options screen: sound and music on or off, three sliders, the hard
// level, and the confirmation that a changed hard level ends the running game.
// Changes act at once; OK writes them, Cancel puts back what the screen found.
#include <string>
#include <utility>

#include "menus/menu_frame.h"
#include "platform/user_folder.h"
#include "render/brightness.h"
#include "saves/options_file.h"

namespace kollo2 {

namespace {
constexpr float SliderLeft = 590.0f, SliderRight = 820.0f;
constexpr int LowestVolume = 50, VolumeSpan = 50;
constexpr int LowestBrightness = 100, BrightnessSpan = 155;

// The brightness the game keeps as active, sent to the gamma ramp.
void SetActiveBrightness(const MenuGameState& s, int level)
{
    s.activeBrightness = static_cast<uint8_t>(level);
    SetBrightness(s.device, s.activeBrightness);
}

// The music always plays on; the option only turns its volume down to a whisper.
void ApplyMusicVolume(const MenuGameState& s)
{
    s.music.SetMusicVolume(MusicPlayer::VolumeLevel(s.options.musicOn == 1, s.activeMusicVolume));
}

// Writes the options, then opens the screen that next builds; when they could
// not be written the player is told first.
void SaveOptionsThen(MenuFrame& menus, const MenuGameState& s, void (MenuFrame::*next)())
{
    std::string whyNot;
    if (WriteOptions(UserFolder(), s.options, &whyNot))
        (menus.*next)();
    else
        menus.ShowNotSaved("the options", whyNot, next);
}

// 50 at the left end of the rail, 100 at the right.
int VolumeAt(const Widget& knob)
{
    return LowestVolume + static_cast<int>(static_cast<const Slider&>(knob).value * VolumeSpan);
}

// The screen's actions.
void ToggleSound(MenuFrame& menus, Widget&)
{
    GameOptions& options = menus.State().options;
    options.soundOn = 1 - options.soundOn; // sounds already playing go on
}

void ToggleMusic(MenuFrame& menus, Widget&)
{
    const MenuGameState s = menus.State();
    s.options.musicOn = 1 - s.options.musicOn;
    ApplyMusicVolume(s);
}

void SoundVolumeChanged(MenuFrame& menus, Widget& knob)
{
    const MenuGameState s = menus.State();
    s.options.soundVolume = VolumeAt(knob);
    s.activeSoundVolume = static_cast<uint8_t>(s.options.soundVolume);
}

void MusicVolumeChanged(MenuFrame& menus, Widget& knob)
{
    const MenuGameState s = menus.State();
    s.options.musicVolume = VolumeAt(knob);
    s.activeMusicVolume = static_cast<uint8_t>(s.options.musicVolume);
    if (s.options.musicOn == 1)
        ApplyMusicVolume(s);
}

void BrightnessChanged(MenuFrame& menus, Widget& knob)
{
    const MenuGameState s = menus.State();
    const float value = static_cast<const Slider&>(knob).value;
    SetActiveBrightness(s, static_cast<int>(value * BrightnessSpan + LowestBrightness));
    s.options.brightness = s.activeBrightness;
}

void SetNovice(MenuFrame& menus, Widget&) { menus.State().options.hardLevel = 0; }
void SetExpert(MenuFrame& menus, Widget&) { menus.State().options.hardLevel = 1; }
void SetMaster(MenuFrame& menus, Widget&) { menus.State().options.hardLevel = 2; }

void AcceptOptions(MenuFrame& menus, Widget&)
{
    const MenuGameState s = menus.State();
    // A game started at one hard level does not go on at another.
    if (s.gameRunning && s.options.hardLevel != menus.optionsBackup.hardLevel) {
        menus.ShowConfirmCancelGame();
        return;
    }
    SaveOptionsThen(menus, s, &MenuFrame::ShowMainMenu);
}

void CancelOptions(MenuFrame& menus, Widget&)
{
    const MenuGameState s = menus.State();
    s.options = menus.optionsBackup;
    SetActiveBrightness(s, s.options.brightness);
    s.activeSoundVolume = static_cast<uint8_t>(s.options.soundVolume);
    s.activeMusicVolume = static_cast<uint8_t>(s.options.musicVolume);
    ApplyMusicVolume(s);
    SaveOptionsThen(menus, s, &MenuFrame::ShowMainMenu);
}

void AbandonGame(MenuFrame& menus, Widget&)
{
    const MenuGameState s = menus.State();
    s.gameRunning = false;
    SaveOptionsThen(menus, s, &MenuFrame::ShowMainMenu);
}

// Puts back the check boxes and the hard level; the sliders keep their places.
void KeepGame(MenuFrame& menus, Widget&)
{
    const MenuGameState s = menus.State();
    s.options = menus.optionsBackup;
    SaveOptionsThen(menus, s, &MenuFrame::ShowOptions);
}

void AddCheckBox(ScreenBuilder& add, int top, bool checked, WidgetCallback callback)
{
    Widget& box = add.Place(add.List().AddWidget(), checked ? "check_full.int" : "check_free.int", {250, top, 40, 40},
                            BlendMode::Translucent, WidgetKind::CheckBox, 0.5f);
    box.checked = checked;
    box.SetCallback(std::move(callback));
}

void AddSlider(ScreenBuilder& add, int top, float value, WidgetCallback callback)
{
    Slider& slider = add.List().AddSlider();
    add.Place(slider, "pimpochka.int", {730, top, 25, 30}, BlendMode::Translucent, WidgetKind::SliderKnob, 0.5f);
    slider.SetRange(SliderLeft, SliderRight, value);
    slider.SetValue(value);
    slider.SetCallback(std::move(callback));
    add.Place(slider.rail, "slider.int", {585, top + 10, 240, 15}, BlendMode::Translucent, WidgetKind::Picture, 0.6f);
}

// A selected radio button only looks selected: its checked flag comes with its first click.
void AddRadioButton(ScreenBuilder& add, int top, bool selected, WidgetCallback callback)
{
    Widget& button = add.Place(add.List().AddRadioButton(1), selected ? "radio_full.int" : "radio_free.int",
                               {250, top, 40, 40}, BlendMode::Translucent, WidgetKind::RadioButton, 0.5f);
    button.SetCallback(std::move(callback));
}
} // namespace

void MenuFrame::ShowOptions()
{
    const MenuGameState s = State();
    const GameOptions& o = s.options;
    ScreenBuilder add = BeginScreen(Options, s);
    add.Picture("main_background.int", FullScreen);
    add.Label("Sound on", 300, 170, 25, 25);
    AddCheckBox(add, 160, o.soundOn == 1, Acting(ToggleSound));
    add.Label("Sound volume", 550, 160, 40, 40);
    AddSlider(add, 210, static_cast<float>(s.activeSoundVolume - LowestVolume) * 0.02f, Acting(SoundVolumeChanged));
    add.Label("Music on", 300, 260, 25, 25);
    AddCheckBox(add, 250, o.musicOn == 1, Acting(ToggleMusic));
    add.Label("Music volume", 550, 300, 40, 40);
    AddSlider(add, 350, static_cast<float>(s.activeMusicVolume - LowestVolume) * 0.02f, Acting(MusicVolumeChanged));
    add.Label("Brightness", 550, 440, 40, 40);
    AddSlider(add, 490, static_cast<float>(s.activeBrightness - LowestBrightness) * 0.006451613f, Acting(BrightnessChanged));
    add.Label("Hard Level", 250, 340, 40, 40);
    AddRadioButton(add, 400, o.hardLevel == 0, Acting(SetNovice));
    add.Label("Novice", 300, 410, 25, 25);
    AddRadioButton(add, 450, o.hardLevel == 1, Acting(SetExpert));
    add.Label("Expert", 300, 460, 25, 25);
    AddRadioButton(add, 500, o.hardLevel == 2, Acting(SetMaster));
    add.Label("Master", 300, 510, 25, 25);
    add.Button("cancel.int", {550, 670, 289, 40}, Acting(CancelOptions));
    add.Button("ok.int", {150, 670, 289, 40}, Acting(AcceptOptions));
    optionsBackup = o;
}

void MenuFrame::ShowConfirmCancelGame()
{
    ScreenBuilder add = BeginConfirmation(ConfirmCancelGame, Options);
    add.Button("cancel.int", {550, 490, 216, 30}, Acting(KeepGame));
    add.Button("ok.int", {250, 490, 216, 30}, Acting(AbandonGame));
    add.Label("This will cancel currrent", 500, 300, 25, 25, AlignCentre);
    add.Label("game. Continue ?", 500, 350, 25, 25, AlignCentre);
}

} // namespace kollo2
