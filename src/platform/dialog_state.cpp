/*
 * Keeps the interaction state of one dialog and turns keys and mouse events into command ids.
 * Focus moves along the stops that TabStops rebuilds on each call from the template and the
 * checked flags, with every radio button of the template treated as one group. Activate is where a
 * command id is raised and where a radio button gets checked. checked_ is indexed by control
 * position, while IsChecked and CheckRadio find controls by id.
 */
#include "platform/dialog_state.h"

#include <algorithm>

namespace kollo2 {

namespace {
// Focus moves round in a ring.
int Wrap(int position, int count) { return (position % count + count) % count; }
} // namespace

// No radio button starts checked; focus starts on the first tab stop, or stays -1 with none.
DialogState::DialogState(const DialogTemplate& dialog) : dialog_(dialog), checked_(dialog.controls.size(), false)
{
    std::vector<int> stops = TabStops();
    if (!stops.empty())
        focused_ = stops.front();
}

bool DialogState::IsPushButton(int index) const
{
    ControlKind kind = dialog_.controls[index].kind;
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton;
}

bool DialogState::IsRadio(int index) const { return dialog_.controls[index].kind == ControlKind::RadioButton; }

bool DialogState::TakesFocus(int index) const { return IsPushButton(index) || IsRadio(index); }

bool DialogState::IsChecked(int id) const
{
    for (size_t i = 0; i < dialog_.controls.size(); ++i)
        if (dialog_.controls[i].id == id)
            return checked_[i];
    return false;
}

void DialogState::CheckRadio(int id)
{
    for (size_t i = 0; i < dialog_.controls.size(); ++i)
        if (IsRadio(static_cast<int>(i)))
            checked_[i] = dialog_.controls[i].id == id;
}

void DialogState::End(int result)
{
    ended_ = true;
    result_ = result;
}

int DialogState::DefaultButton() const
{
    // A focused push button takes Enter ahead of the template's default, so the black default
    // frame moves with the focus.
    if (focused_ >= 0 && IsPushButton(focused_))
        return focused_;
    for (size_t i = 0; i < dialog_.controls.size(); ++i)
        if (dialog_.controls[i].kind == ControlKind::DefaultPushButton)
            return static_cast<int>(i);
    return -1;
}

std::vector<int> DialogState::TabStops() const
{
    std::vector<int> stops;
    int groupStop = -1; // where the radio group's stop sits in the list
    for (int i = 0; i < static_cast<int>(dialog_.controls.size()); ++i) {
        if (IsPushButton(i)) {
            stops.push_back(i);
        } else if (IsRadio(i)) {
            // The first radio button reserves the group's one slot and a later checked one
            // replaces it; for the setup dialog the stops are 0, 1, 3, or 0, 1, 4 once "800 x 600"
            // is checked.
            if (groupStop < 0) {
                groupStop = static_cast<int>(stops.size());
                stops.push_back(i);
            } else if (checked_[i]) {
                stops[groupStop] = i; // with none checked the first button is the stop
            }
        }
    }
    return stops;
}

void DialogState::MoveFocus(int step)
{
    std::vector<int> stops = TabStops();
    if (stops.empty())
        return;
    // Inside the radio group the focus may sit on a button that is not the stop.
    auto at = std::find_if(stops.begin(), stops.end(), [&](int stop) {
        // Any radio stop matches while the focus is on any radio button.
        return stop == focused_ || (IsRadio(stop) && focused_ >= 0 && IsRadio(focused_));
    });
    // Focus found on no stop counts as the first one.
    int position = at == stops.end() ? 0 : static_cast<int>(at - stops.begin());
    focused_ = stops[Wrap(position + step, static_cast<int>(stops.size()))];
}

int DialogState::MoveInRadioGroup(int step)
{
    std::vector<int> radios;
    for (int i = 0; i < static_cast<int>(dialog_.controls.size()); ++i)
        if (IsRadio(i))
            radios.push_back(i);
    // Called only with a radio focused; a step of -1 from the first radio wraps to the last.
    int position = static_cast<int>(std::find(radios.begin(), radios.end(), focused_) - radios.begin());
    focused_ = radios[Wrap(position + step, static_cast<int>(radios.size()))];
    // Automatic radio buttons are checked as the focus reaches them.
    return Activate(focused_);
}

int DialogState::Activate(int index)
{
    // DefaultButton gives -1 when there is none, so Enter raises nothing.
    if (index < 0)
        return 0;
    if (IsRadio(index))
        CheckRadio(dialog_.controls[index].id);
    return dialog_.controls[index].id;
}

int DialogState::Key(DialogKey key)
{
    // Tab, Right and Down step forward; all other keys step back, though only arrows and tabs use
    // the step.
    int step = key == DialogKey::Tab || key == DialogKey::Right || key == DialogKey::Down ? 1 : -1;
    switch (key) {
    case DialogKey::Enter: return Activate(DefaultButton());
    case DialogKey::Escape: return IDCANCEL;
    case DialogKey::Space: return Activate(focused_);
    case DialogKey::Right:
    case DialogKey::Down:
    case DialogKey::Left:
    case DialogKey::Up:
        // Inside the radio group the arrows move the check with the focus.
        if (focused_ >= 0 && IsRadio(focused_))
            return MoveInRadioGroup(step);
        [[fallthrough]];
    case DialogKey::Tab:
    // Moving the focus raises no command.
    case DialogKey::BackTab: MoveFocus(step); return 0;
    }
    return 0;
}

int DialogState::ControlAt(int x, int y) const
{
    // The first match in template order wins; group boxes and pictures are never hit.
    for (int i = 0; i < static_cast<int>(dialog_.controls.size()); ++i)
        if (TakesFocus(i) && ControlRect(dialog_, dialog_.controls[i]).Contains(x, y))
            return i;
    return -1;
}

int DialogState::MouseDown(int x, int y)
{
    // A press outside every button sets pressed_ to -1, leaving the focus where it was.
    pressed_ = ControlAt(x, y);
    pointerOverPressed_ = pressed_ >= 0;
    if (pressed_ >= 0)
        focused_ = pressed_;
    return 0;
}

void DialogState::MouseMove(int x, int y) { pointerOverPressed_ = pressed_ >= 0 && ControlAt(x, y) == pressed_; }

int DialogState::MouseUp(int x, int y)
{
    int released = pressed_;
    pressed_ = -1;
    pointerOverPressed_ = false;
    // A press only counts when it is let go over the same control.
    return released >= 0 && ControlAt(x, y) == released ? Activate(released) : 0;
}

} // namespace kollo2
