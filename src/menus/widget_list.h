#pragma once
// One menu screen: every widget, label, text box, radio group and slider on it,
// updated once and drawn once per menu frame. Each screen keeps its list for
// the whole run and refills it whenever it is shown.
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "menus/widget.h"
#include "menus/widget_label.h"
#include "menus/widget_slider.h"
#include "menus/widget_text_box.h"

namespace kollo2 {

class WidgetList {
public:
    static constexpr int RadioGroupCount = 5;
    static constexpr float TabDelay = 0.3f; // seconds before Tab, Escape or Enter act again
    using FrameCallback = std::function<void(WidgetList&)>;

    // Each kind in its own order, which is also its update and drawing order.
    std::vector<std::unique_ptr<Widget>> widgets; // buttons, check boxes, pictures
    std::vector<std::unique_ptr<TextLabel>> labels;
    std::vector<std::unique_ptr<TextBox>> textBoxes;
    std::array<std::vector<std::unique_ptr<Widget>>, RadioGroupCount> radioGroups; // at most one checked in each
    std::vector<std::unique_ptr<Slider>> sliders;
    // A dialog's parent screen: drawn under this list, never updated by it.
    WidgetList* underlay = nullptr;
    // Set by every screen as it is built, so the release that opened the screen
    // clicks nothing on it: the next update only clears it.
    bool skip = false;
    FrameCallback frameCallback;

    WidgetList() = default;
    WidgetList(const WidgetList&) = delete;
    WidgetList& operator=(const WidgetList&) = delete;

    Widget& AddWidget();
    Widget& AddRadioButton(int group); // groups 1 to 5
    TextBox& AddTextBox();
    Slider& AddSlider();
    TextLabel& AddLabel(const TextLabel& label);

    // Removes everything; underlay, skip flag and frame callback stay. A
    // callback may clear the very list that is running it: what it removes is
    // kept alive until that update has finished.
    void Clear();
    void SetFrameCallback(FrameCallback function) { frameCallback = std::move(function); }

    // down = the left button is held this frame; released = it was held in the
    // previous frame and is not now. Callbacks may clear and refill any list,
    // so every step re-reads the sizes; once a callback has cleared this list
    // its update ends there.
    void Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool down, bool released);
    // Underlay first, then widgets, radio groups, labels, text boxes, sliders.
    void Draw(const WidgetContext& context) const;

private:
    struct Removed {
        std::vector<std::unique_ptr<Widget>> widgets;
        std::vector<std::unique_ptr<TextLabel>> labels;
        std::vector<std::unique_ptr<TextBox>> textBoxes;
        std::array<std::vector<std::unique_ptr<Widget>>, RadioGroupCount> radioGroups;
        std::vector<std::unique_ptr<Slider>> sliders;
    };

    void UpdateSteps(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool down, bool released);
    void KeepRadioGroupsExclusive(const WidgetContext& context);
    void UpdateTextBoxes(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool released);
    void MoveFocusOnTab(const WidgetContext& context);

    int updating_ = 0;
    std::vector<Removed> removedWhileUpdating_;
    bool rebuilt_ = false; // a callback cleared the list during this update
};

} // namespace kollo2
