#pragma once
// The menu frame: the pointer, one widget list per screen for the whole run,
// the screen builders, and the per-frame update and drawing while the game is
// in menu mode.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menus/menu_game.h"
#include "menus/screen_builder.h"
#include "menus/screen_ids.h"
#include "render/xmesh.h"

namespace kollo2 {

// One widget of the current screen as a script sees it.
struct ListedWidget {
    std::string kind;   // "widget", "radio", "label", "textbox", "slider", "rail"
    std::string name;   // the image list file, or a label's text
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = true;
};

class MenuFrame {
public:
    // The pointer stays inside these bounds, whatever the mouse does.
    static constexpr int PointerLeft = 10, PointerRight = 990, PointerTop = 10, PointerBottom = 740;

    explicit MenuFrame(MenuGame& game);
    MenuFrame(const MenuFrame&) = delete;
    MenuFrame& operator=(const MenuFrame&) = delete;

    MenuGame& Game() { return game_; }
    MenuGameState State() { return game_.MenuState(); }
    static WidgetContext Context(const MenuGameState& state);

    void MenuUpdate();
    void MenuDraw();

    // At every restore of the device's resources: every list emptied, the
    // pointer reloaded and put back at (480, 480).
    void ResetWidgets();
    // When the device's resources are released: every list emptied, and the
    // bonus models let go of their meshes (they keep their names, and the
    // restore loads them again).
    void ReleaseResources();
    // The help page's bonus models load their meshes again after a restore.
    void ReloadBonusModels();
    // The bonus page's frame callback: the models hang in front of the
    // camera and spin about its up axis.
    void PlaceBonusModels();

    // The screen builders. Each sets the screen number and menu mode, clears
    // its list and fills it; the list skips its first update, so the click
    // that opened a screen never reaches it.
    void ShowMainMenu();
    void ShowOptions();
    void ShowHelpStory();
    void ShowHelpBonuses();
    void ShowHelpCredits();
    void ShowTopTen();
    void ShowConfirmNewGame();
    void ShowConfirmCancelGame();
    void ShowConfirmQuit();
    void ShowEnterName();
    void ShowLevelComplete();
    void ShowGameOver();
    void ShowYouWin();

    // A file that could not be written: said on standard error with why, and
    // to the player on a panel over the screen ("Could not save WHAT !");
    // the panel's OK opens the screen that next builds.
    void ShowNotSaved(const char* what, const std::string& whyNot, void (MenuFrame::*next)());
    void CloseNotSaved();

    // The save button is the level-complete screen's last widget: a game is
    // saved once per visit.
    void HideSaveButton();
    // The text of the name entry's box.
    std::string EnteredName() const;

    // Scripted input for tools and tests. The click holds the left button in
    // the next menu frame and lets it go in the one after.
    void MovePointerTo(int x, int y);
    void ClickAt(int x, int y);
    // Clicks the centre of the first visible widget of the current screen
    // with that image list; false when there is none.
    bool Press(const std::string& imageList);
    // Characters into the focused text box, as typing them would.
    void Type(const std::string& characters);
    std::vector<ListedWidget> ListWidgets();

    // Null for a number that has no screen.
    WidgetList* List(int screenId);

    Widget pointer; // its top-left corner is the hot spot
    std::vector<std::unique_ptr<XMesh>> bonusModels;
    GameOptions optionsBackup; // the options as the options screen found them

private:
    // A button that opens another screen of this frame.
    WidgetCallback Opens(void (MenuFrame::*screen)());
    // A button action that needs this frame and the widget clicked.
    WidgetCallback Acting(void (*action)(MenuFrame&, Widget&));
    // A new game from the first level.
    WidgetCallback StartsNewGame();

    // The steps every builder starts with; the builder adds to the list.
    ScreenBuilder BeginScreen(MenuScreenId id, const MenuGameState& state);
    // A question on its panel over the screen it asks about, which stays drawn beneath.
    ScreenBuilder BeginConfirmation(MenuScreenId id, MenuScreenId underlay);
    void ClearLists();
    void BuildTopTen(const MenuGameState& state);
    void BuildEndPicture(MenuScreenId id, const char* images);
    void DrawBonusModels(const MenuGameState& state);

    MenuGame& game_;
    std::array<WidgetList, 32> lists_; // by screen number
    bool scriptedPress_ = false;
    void (MenuFrame::*afterNotSaved_)() = &MenuFrame::ShowMainMenu;
};

} // namespace kollo2
