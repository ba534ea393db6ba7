/*
 * Holds the two fixed dialog templates and converts their dialog units to pixels. Four horizontal
 * units make one average character width and eight vertical units one character height, with the
 * character size chosen from the template's font points.
 */
#include "platform/dialog_template.h"

#include <cmath>

namespace kollo2 {

const DialogTemplate& StartDialogTemplate()
{
    static const DialogTemplate dialog{
        "Zentari Kollo 2",
        10,
        141,
        84,
        {
            {ControlKind::DefaultPushButton, IDOK, "PLAY", 88, 1, 50, 20},
            {ControlKind::PushButton, IDCANCEL, "EXIT", 88, 64, 50, 19},
            {ControlKind::PushButton, SetupButton, "SETUP", 88, 22, 50, 19},
            {ControlKind::Picture, 0, "start_dialog.bmp", 0, 0, 115, 103},
            {ControlKind::PushButton, MoreGamesButton, "MORE GAMES", 88, 42, 50, 21},
        }};
    return dialog;
}

const DialogTemplate& SetupDialogTemplate()
{
    static const DialogTemplate dialog{
        "Zentari Kollo 2",
        8,
        161,
        78,
        {
            {ControlKind::DefaultPushButton, IDOK, "OK", 102, 19, 50, 20},
            {ControlKind::PushButton, IDCANCEL, "Cancel", 101, 50, 50, 20},
            {ControlKind::GroupBox, 0, "Resolution", 17, 15, 82, 58},
            {ControlKind::RadioButton, Radio640, "640 x 480", 26, 27, 63, 8},
            {ControlKind::RadioButton, Radio800, "800 x 600", 26, 42, 47, 8},
            {ControlKind::RadioButton, Radio1024, "1024 x 768", 26, 58, 47, 9},
        }};
    return dialog;
}

namespace {
struct BaseUnits {
    int width, height; // pixels of the font's average character
};

// The sans-serif dialog font at 96 dots per inch: 8 point has 6 by 13 pixel
// characters, 10 point 8 by 16 (there the 173 by 167 picture just fits beside
// the buttons, as it was drawn to).
BaseUnits FontBaseUnits(int points) { return points >= 10 ? BaseUnits{8, 16} : BaseUnits{6, 13}; }
} // namespace

DialogRect ToPixels(const DialogTemplate& dialog, int x, int y, int width, int height)
{
    BaseUnits base = FontBaseUnits(dialog.fontPoints);
    // At 10 points x 88 becomes 88 times 8 over 4, 176 pixels; y 64 becomes 64 times 16 over 8,
    // 128 pixels.
    auto across = [&](int units) { return static_cast<int>(std::lround(units * base.width / 4.0)); };
    auto down = [&](int units) { return static_cast<int>(std::lround(units * base.height / 8.0)); };
    int left = across(x), top = down(y);
    // Width and height come from the rounded far edge minus the rounded near edge, so controls
    // sharing an edge meet exactly; at 8 points x 26 width 63 gives left 39 and right 133.5
    // rounded to 134, width 95.
    return {left, top, across(x + width) - left, down(y + height) - top};
}

DialogRect ControlRect(const DialogTemplate& dialog, const DialogControl& control)
{
    return ToPixels(dialog, control.x, control.y, control.width, control.height);
}

// The client area sits at the origin.
DialogRect ClientRect(const DialogTemplate& dialog) { return ToPixels(dialog, 0, 0, dialog.width, dialog.height); }

} // namespace kollo2
