#pragma once
// The layout of the game's two start-up dialogs: the controls with their ids,
// texts and places in dialog units, as the dialog editor left them.
#include <string>
#include <vector>

namespace kollo2 {

// Command ids the dialogs report.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int SetupButton = 1027;
constexpr int MoreGamesButton = 1032;
constexpr int Radio640 = 1028;
constexpr int Radio800 = 1029;
constexpr int Radio1024 = 1030;

enum class ControlKind { DefaultPushButton, PushButton, RadioButton, GroupBox, Picture };

struct DialogControl {
    ControlKind kind;
    int id;           // 0 for controls that never report anything
    std::string text; // for a picture: its file in the data folder
    int x, y, width, height; // dialog units
};

struct DialogTemplate {
    std::string caption;
    int fontPoints; // the dialog font's size; it sets the size of a dialog unit
    int width, height;
    std::vector<DialogControl> controls; // in tab order
};

const DialogTemplate& StartDialogTemplate();
const DialogTemplate& SetupDialogTemplate();

struct DialogRect {
    int x, y, width, height;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// Dialog units are a quarter of the font's average character width across and
// an eighth of its height down.
DialogRect ToPixels(const DialogTemplate& dialog, int x, int y, int width, int height);
DialogRect ControlRect(const DialogTemplate& dialog, const DialogControl& control);
// The dialog's client area.
DialogRect ClientRect(const DialogTemplate& dialog);

} // namespace kollo2
