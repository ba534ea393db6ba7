/*
 * Owns every element of one screen in five collections and drives them each frame. Update runs the
 * radio groups, the sliders, the plain widgets and the text boxes in that order, then Tab focus
 * and the frame callback; Draw paints the underlay and then every kind. A widget callback may
 * clear this list from inside Update, so Clear moves everything into a Removed bundle that stays
 * alive until the outermost Update returns. The rebuilt_ flag stops the remaining steps, and the
 * updating_ counter tells nested updates apart from the outermost one.
 */
#include "menus/widget_list.h"

#include "platform/virtual_keys.h"

namespace kollo2 {

Widget& WidgetList::AddWidget() { return *widgets.emplace_back(std::make_unique<Widget>()); }

Widget& WidgetList::AddRadioButton(int group)
{
    // Groups are numbered from 1, so group 1 is index 0; a group outside 1..5 makes at() throw
    // std::out_of_range.
    return *radioGroups.at(group - 1).emplace_back(std::make_unique<Widget>());
}

TextBox& WidgetList::AddTextBox() { return *textBoxes.emplace_back(std::make_unique<TextBox>()); }

Slider& WidgetList::AddSlider() { return *sliders.emplace_back(std::make_unique<Slider>()); }

TextLabel& WidgetList::AddLabel(const TextLabel& label)
{
    return *labels.emplace_back(std::make_unique<TextLabel>(label));
}

void WidgetList::Clear()
{
    // Moving into Removed keeps the objects alive. The clear calls after it leave the moved-from
    // containers surely empty, since a moved-from vector is only valid, not guaranteed empty.
    Removed removed{std::move(widgets), std::move(labels), std::move(textBoxes), std::move(radioGroups),
                    std::move(sliders)};
    widgets.clear();
    labels.clear();
    textBoxes.clear();
    for (auto& group : radioGroups)
        group.clear();
    sliders.clear();
    // The widget whose callback cleared us is still inside its own update.
    if (updating_ > 0) {
        removedWhileUpdating_.push_back(std::move(removed));
        rebuilt_ = true;
    }
}

void WidgetList::Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool down,
                        bool released)
{
    // The skip flag swallows exactly one update, and that update does nothing else.
    if (skip) {
        skip = false;
        return;
    }
    // Only the outermost update resets rebuilt_, so a nested Update cannot hide a clear that was
    // made during the outer one.
    if (updating_ == 0)
        rebuilt_ = false;
    ++updating_;
    UpdateSteps(context, mouseX, mouseY, elapsed, down, released);
    // When the outermost update returns, no callback can still be running on a removed widget, so
    // the kept objects are freed here.
    if (--updating_ == 0)
        removedWhileUpdating_.clear();
}

void WidgetList::UpdateSteps(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool down,
                             bool released)
{
    // Each step stops once a callback has rebuilt the list: the new screen's
    // widgets must not take the release that built it, and its skip flag
    // must still hold for the next update.
    for (auto& group : radioGroups)
        for (size_t i = 0; i < group.size() && !rebuilt_; ++i)
            group[i]->Update(context, mouseX, mouseY, elapsed, released);
    for (size_t i = 0; i < sliders.size() && !rebuilt_; ++i)
        sliders[i]->Update(context, mouseX, mouseY, elapsed, down, released);
    if (rebuilt_)
        return;
    // Runs after the radio buttons have updated, so a button that changed this frame immediately
    // unchecks the others in its group.
    KeepRadioGroupsExclusive(context);
    for (size_t i = 0; i < widgets.size() && !rebuilt_; ++i)
        widgets[i]->Update(context, mouseX, mouseY, elapsed, released);
    if (rebuilt_)
        return;
    UpdateTextBoxes(context, mouseX, mouseY, elapsed, released);
    MoveFocusOnTab(context);
    // The frame callback runs last, so it sees every widget already updated this frame.
    if (frameCallback)
        frameCallback(*this);
}

void WidgetList::KeepRadioGroupsExclusive(const WidgetContext& context)
{
    for (auto& group : radioGroups)
        for (size_t i = 0; i < group.size(); ++i) {
            if (!group[i]->changed)
                continue;
            for (size_t j = 0; j < group.size(); ++j) {
                if (j == i)
                    continue;
                group[j]->checked = false;
                // Reloading the free pictures makes the unchecked look show on the same frame.
                group[j]->LoadImages(context, "radio_free.int", BlendMode::Translucent, WidgetKind::RadioButton);
            }
        }
}

void WidgetList::UpdateTextBoxes(const WidgetContext& context, float mouseX, float mouseY, float elapsed,
                                 bool released)
{
    for (size_t i = 0; i < textBoxes.size(); ++i)
        textBoxes[i]->Update(context, mouseX, mouseY, elapsed, released);
    // A box clicked this frame takes the focus from every other box.
    for (size_t i = 0; i < textBoxes.size(); ++i) {
        if (!textBoxes[i]->clicked)
            continue;
        for (size_t j = 0; j < textBoxes.size(); ++j)
            if (j != i)
                textBoxes[j]->focused = false;
    }
}

void WidgetList::MoveFocusOnTab(const WidgetContext& context)
{
    // Tab acts only when the shared keyDelay has run out and at least two boxes exist. With three
    // boxes and the second focused, focus moves to the third; from the third, the modulo wraps it
    // to the first. If no box is focused, nothing moves, but the delay is still set.
    if (!context.input.KeyDown(Vk::Tab) || context.keyDelay > 0.0f || textBoxes.size() < 2)
        return;
    context.keyDelay = TabDelay;
    for (size_t i = 0; i < textBoxes.size(); ++i) {
        if (textBoxes[i]->focused) {
            textBoxes[i]->focused = false;
            textBoxes[(i + 1) % textBoxes.size()]->focused = true;
            return;
        }
    }
}

// Depth is off while widgets draw, so each kind drawn later covers the kinds drawn before it.
void WidgetList::Draw(const WidgetContext& context) const
{
    if (underlay)
        underlay->Draw(context);
    for (const auto& widget : widgets)
        widget->Draw(context);
    for (const auto& group : radioGroups)
        for (const auto& button : group)
            button->Draw(context);
    for (const auto& label : labels)
        label->Draw(context);
    for (const auto& box : textBoxes)
        box->Draw(context);
    for (const auto& slider : sliders)
        slider->Draw(context);
}

} // namespace kollo2
