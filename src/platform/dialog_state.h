#pragma once
// One open dialog as the player works it: which control has the focus, which
// radio button is checked, which button is held down, and whether the dialog
// has ended. Keys and clicks come in here and the command ids they raise come
// out, so the behaviour of a dialog does not depend on any window system.
#include <vector>

#include "platform/dialog_template.h"

namespace kollo2 {

enum class DialogKey { Enter, Escape, Tab, BackTab, Left, Right, Up, Down, Space };

class DialogState {
public:
    explicit DialogState(const DialogTemplate& dialog);

    const DialogTemplate& Template() const { return dialog_; }

    bool IsChecked(int id) const;
    // Checks this radio button and clears the others of the dialog's one group.
    void CheckRadio(int id);

    void End(int result);
    bool Ended() const { return ended_; }
    int Result() const { return result_; }

    // Each returns the command id raised, 0 for none.
    int Key(DialogKey key);
    int MouseDown(int x, int y);
    int MouseUp(int x, int y);
    void MouseMove(int x, int y);
    // The window's close box: the same as the Cancel key.
    int Close() { return IDCANCEL; }

    // For drawing: control indices into the template, -1 for none.
    int Focused() const { return focused_; }
    // The button Enter presses: the focused push button, else the template's default.
    int DefaultButton() const;
    // A button held down with the pointer still over it shows pushed in.
    bool ShownPressed(int index) const { return index == pressed_ && pointerOverPressed_; }

private:
    bool IsPushButton(int index) const;
    bool IsRadio(int index) const;
    bool TakesFocus(int index) const;
    int ControlAt(int x, int y) const;
    // The control Tab lands on: a radio group is one stop, at its checked button.
    std::vector<int> TabStops() const;
    void MoveFocus(int step);
    int MoveInRadioGroup(int step);
    int Activate(int index);

    const DialogTemplate& dialog_;
    std::vector<bool> checked_;
    int focused_ = -1;
    int pressed_ = -1;
    bool pointerOverPressed_ = false;
    bool ended_ = false;
    int result_ = 0;
};

} // namespace kollo2
