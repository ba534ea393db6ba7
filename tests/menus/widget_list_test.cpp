// The widget list: the skip flag, the update order with radio exclusivity,
// text box focus and Tab, callbacks that rebuild lists, and drawing order.
#include "menus/widget_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/virtual_keys.h"
#include "support/expected_states.h"
#include "widget_test_bench.h"

using namespace kollo2;

namespace {
// Log that the callbacks append to; the fixture empties it for each test.
std::vector<std::string> events;
// Set by the fixture, so the plain callback functions below can reach the list under test and its
// context.
WidgetList* rebuiltList = nullptr;
const WidgetContext* rebuildContext = nullptr;

// Logs the widget's y, so tests can tell which button fired.
void LogButton(Widget& widget) { events.push_back("button " + std::to_string(widget.y)); }
void LogFrame(WidgetList&) { events.push_back("frame"); }
void LogSlider(Widget&) { events.push_back("slider"); }

// What a screen builder does from a callback: clear the list that is running,
// fill it again and set the skip flag. The new screen's second widget, a
// button, lies under the pointer wherever it is.
void RebuildList(Widget&)
{
    // Logged first, so tests can see that nothing else ran after it.
    events.push_back("rebuild");
    // Clears the very list whose Update is running this callback.
    rebuiltList->Clear();
    Widget& background = rebuiltList->AddWidget();
    background.LoadImages(*rebuildContext, "check_full.int", BlendMode::Opaque, WidgetKind::Picture);
    background.Place(0, 0, 10, 10, 0.9f, OpaqueWhite);
    Widget& button = rebuiltList->AddWidget();
    button.LoadImages(*rebuildContext, "button.int", BlendMode::Opaque, WidgetKind::Button);
    // Covers 0..1000 by 0..750, so every click in these tests lands on it; it logs "button 0"
    // because its y is 0.
    button.Place(0, 0, 1000, 750, 0.9f, OpaqueWhite);
    button.SetCallback(LogButton);
    // Set as a screen builder would, so the list's next update is skipped.
    rebuiltList->skip = true;
}
// The same rebuild, reached from a slider's callback.
void RebuildFromSlider(Widget& knob) { RebuildList(knob); }

class WidgetListTest : public testing::Test {
protected:
    // Points the globals at this test's list and bench and empties the log.
    WidgetListTest()
    {
        events.clear();
        rebuiltList = &list;
        rebuildContext = &bench.context;
    }

    // target lets a button go into an underlay list instead of the list under test.
    Widget& AddButton(WidgetList& target, int y, WidgetCallback callback = LogButton)
    {
        Widget& button = target.AddWidget();
        Setup(button, "button.int", WidgetKind::Button, y);
        button.SetCallback(callback);
        return button;
    }
    Widget& AddRadio(int group, int y, bool checked)
    {
        // The group number picks which radio group the button joins; exclusivity holds only within
        // a group.
        Widget& radio = list.AddRadioButton(group);
        Setup(radio, checked ? "radio_full.int" : "radio_free.int", WidgetKind::RadioButton, y);
        // checked is set by hand to match the image chosen above.
        radio.checked = checked;
        return radio;
    }
    TextBox& AddTextBox(int y)
    {
        TextBox& box = list.AddTextBox();
        Setup(box, "frame.int", WidgetKind::TextFrame, y);
        return box;
    }
    Slider& AddSlider(WidgetCallback callback)
    {
        Slider& slider = list.AddSlider();
        Setup(slider, "knob.int", WidgetKind::SliderKnob, 600);
        // The knob's centre ranges over 590..820, and the value starts half way.
        slider.SetRange(590, 820, 0.5f);
        slider.SetValue(0.5f);
        slider.SetCallback(callback);
        // The rail is its own widget inside the slider, set up after the knob, at y 610.
        Setup(slider.rail, "rail.int", WidgetKind::Picture, 610);
        return slider;
    }
    // Every widget set up here sits at x 250 and is 300 wide and 40 high, so x 400 is always
    // inside it horizontally.
    void Setup(Widget& widget, const char* file, WidgetKind kind, int y)
    {
        widget.LoadImages(bench.context, file, BlendMode::Translucent, kind);
        widget.Place(250, y, 300, 40, 0.5f, OpaqueWhite);
    }

    // A click at (400, y + 20): over whatever was placed at y.
    void ClickAt(int y) { list.Update(bench.context, 400, y + 20.0f, 0.01f, false, true); }
    // At (5, 5) with no button down, so keys can act without a click on any widget from Setup.
    void Idle() { list.Update(bench.context, 5, 5, 0.01f, false, false); }

    WidgetTestBench bench;
    WidgetList list;
};
} // namespace

TEST_F(WidgetListTest, TheSkipFlagLetsTheReleaseThatOpenedTheScreenPass)
{
    AddButton(list, 100);
    list.SetFrameCallback(LogFrame);
    // As if the release of the press that opened the screen were just arriving.
    list.skip = true;
    // The skipped update runs no button and no frame callback, and it clears the flag.
    ClickAt(100);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(list.skip);
    // The next click works as usual: the button first, then the frame callback.
    ClickAt(100);
    EXPECT_EQ(events, (std::vector<std::string>{"button 100", "frame"}));
}

TEST_F(WidgetListTest, UpdatesSlidersBeforeWidgetsAndRunsTheFrameCallbackLast)
{
    AddButton(list, 100);
    // The knob at y 600 is far from the click at y 120, yet its callback is logged, and first.
    AddSlider(LogSlider);
    list.SetFrameCallback(LogFrame);
    ClickAt(100);
    EXPECT_EQ(events, (std::vector<std::string>{"slider", "button 100", "frame"}));
}

TEST_F(WidgetListTest, CheckingARadioButtonUnchecksTheRestOfItsGroupOnly)
{
    Widget& novice = AddRadio(1, 400, true);
    Widget& expert = AddRadio(1, 450, false);
    Widget& master = AddRadio(1, 500, false);
    // A second group, whose checked button has to stay checked.
    Widget& otherGroup = AddRadio(2, 100, true);
    expert.SetCallback(LogButton);
    // Clicking expert checks it, swaps its image to radio_full and unchecks the rest of group 1
    // with radio_free images; its callback runs once.
    ClickAt(450);
    EXPECT_TRUE(expert.checked);
    EXPECT_FALSE(novice.checked);
    EXPECT_FALSE(master.checked);
    EXPECT_EQ(novice.images.onFree, (std::vector<std::string>{"radio_free.tga"}));
    EXPECT_EQ(expert.images.onFree, (std::vector<std::string>{"radio_full.tga"}));
    EXPECT_TRUE(otherGroup.checked);
    EXPECT_EQ(otherGroup.images.onFree, (std::vector<std::string>{"radio_full.tga"}));
    EXPECT_EQ(events, (std::vector<std::string>{"button 450"}));
    // Clicking the checked one again keeps the others as they are.
    novice.checked = true;
    // Expert is already checked, so this click leaves novice, set by hand, still checked.
    ClickAt(450);
    EXPECT_TRUE(novice.checked);
}

TEST_F(WidgetListTest, ClickingATextBoxTakesTheFocusFromTheOthers)
{
    TextBox& first = AddTextBox(100);
    TextBox& second = AddTextBox(200);
    first.focused = true;
    // Clicking the second box focuses it and takes the focus from the first.
    ClickAt(200);
    EXPECT_TRUE(second.focused);
    EXPECT_FALSE(first.focused);
}

TEST_F(WidgetListTest, TabMovesTheFocusOnAndWrapsOnceEveryKeyDelay)
{
    TextBox& first = AddTextBox(100);
    TextBox& second = AddTextBox(200);
    TextBox& third = AddTextBox(300);
    third.focused = true;
    bench.Press(Vk::Tab);
    Idle();
    // From the last box, Tab wraps to the first and sets the delay to 0.3.
    EXPECT_TRUE(first.focused);
    EXPECT_FALSE(third.focused);
    EXPECT_FLOAT_EQ(bench.keyDelay, 0.3f);
    Idle(); // still held, within the delay
    EXPECT_TRUE(first.focused);
    bench.keyDelay = 0.0f; // the menu frame lowers it
    Idle();
    // The next Tab moves the focus one box on.
    EXPECT_TRUE(second.focused);
    EXPECT_FALSE(first.focused);
}

TEST_F(WidgetListTest, TabNeedsTwoBoxesAndAFocusedOne)
{
    TextBox& only = AddTextBox(100);
    only.focused = true;
    bench.Press(Vk::Tab);
    // With one box, Tab has nowhere to go and leaves the delay at 0.
    Idle();
    EXPECT_TRUE(only.focused);
    EXPECT_FLOAT_EQ(bench.keyDelay, 0.0f);
    // Two boxes but none focused: Tab still does nothing.
    TextBox& second = AddTextBox(200);
    only.focused = false;
    Idle();
    EXPECT_FALSE(only.focused);
    EXPECT_FALSE(second.focused);
}

TEST_F(WidgetListTest, AClickThatRebuildsTheListClicksNothingOnTheNewScreen)
{
    struct Case {
        const char* from;
        std::function<void()> build;
    };
    // Each start lies under the click at y 120 and calls RebuildList; the slider's callback runs
    // wherever the click lands.
    const Case cases[] = {
        {"a radio button", [this] { AddRadio(1, 100, false).SetCallback(RebuildList); }},
        {"the first of two buttons",
         [this] {
             AddButton(list, 100, RebuildList);
             AddButton(list, 200);
         }},
        {"a slider", [this] { AddSlider(RebuildFromSlider); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // List and log are emptied so the cases share no widgets.
        list.Clear();
        events.clear();
        c.build();
        list.SetFrameCallback(LogFrame);
        // The update stops with the rebuild: the new button under the pointer
        // is not clicked, not even by the same release, and neither is the
        // frame callback run.
        ClickAt(100);
        // Only the rebuild is logged: neither the second button of the two-button case nor the
        // frame callback runs.
        EXPECT_EQ(events, (std::vector<std::string>{"rebuild"}));
        EXPECT_TRUE(list.skip);
        ClickAt(100); // the skip flag holds for one update
        EXPECT_EQ(events, (std::vector<std::string>{"rebuild"}));
        // The third click reaches the new button at y 0, then the frame callback.
        ClickAt(100);
        EXPECT_EQ(events, (std::vector<std::string>{"rebuild", "button 0", "frame"}));
    }
}

TEST_F(WidgetListTest, ClearEmptiesEveryKindButKeepsTheScreenSettings)
{
    WidgetList under;
    AddButton(list, 100);
    AddRadio(3, 200, false);
    AddTextBox(300);
    AddSlider(LogSlider);
    list.AddLabel(TextLabel("Sound on", 300, 170, 0, 25, 25, 200, 255, 255, 255, AlignLeft, bench.font));
    // Screen settings that Clear has to keep.
    list.underlay = &under;
    list.skip = true;
    list.SetFrameCallback(LogFrame);
    list.Clear();
    EXPECT_TRUE(list.widgets.empty() && list.labels.empty() && list.textBoxes.empty() && list.sliders.empty());
    // The radio groups stay as slots, but each one is empty.
    for (const auto& group : list.radioGroups)
        EXPECT_TRUE(group.empty());
    EXPECT_EQ(list.underlay, &under);
    EXPECT_TRUE(list.skip);
    ASSERT_TRUE(list.frameCallback);
    events.clear();
    // Calling the kept callback shows it is still the one set before Clear.
    list.frameCallback(list);
    EXPECT_EQ(events, std::vector<std::string>{"frame"}); // still the callback it was given
}

TEST_F(WidgetListTest, TheUnderlayIsDrawnFirstButNeverUpdated)
{
    WidgetList under;
    Widget& panel = AddButton(under, 100);
    list.underlay = &under;
    // A click over the underlay's button: nothing is logged, and its state stays OnFree.
    ClickAt(100);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(panel.state, WidgetState::OnFree);
}

TEST_F(WidgetListTest, DrawsUnderlayWidgetsRadioButtonsLabelsTextBoxesThenSliders)
{
    WidgetList under;
    Widget& background = under.AddWidget();
    Setup(background, "check_full.int", WidgetKind::Picture, 0);
    list.underlay = &under;
    // Added in the reverse of their drawing order.
    AddSlider(LogSlider);
    AddTextBox(300);
    list.AddLabel(TextLabel("A", 300, 170, 0, 25, 25, 200, 255, 255, 255, AlignLeft, bench.font));
    AddRadio(5, 200, false);
    AddRadio(1, 250, true);
    AddButton(list, 100);
    list.Draw(bench.context);
    std::vector<const Texture*> drawn;
    for (const RecordedDraw& draw : bench.device.draws)
        drawn.push_back(draw.state.texture);
    const Texture* font = bench.font.texture.get();
    // Order: the underlay's picture, plain widgets, radio groups by group number (group 1's
    // radio_full before group 5's radio_free, though added later), the label as the font twice,
    // the text box, then the slider's rail and knob.
    EXPECT_EQ(drawn, (std::vector<const Texture*>{bench.Picture("check_full.tga"), bench.Picture("button_free.tga"),
                                                  bench.Picture("radio_full.tga"), bench.Picture("radio_free.tga"),
                                                  font, font, bench.Picture("frame.tga"), bench.Picture("rail.tga"),
                                                  bench.Picture("knob.tga")}));
}

TEST_F(WidgetListTest, LabelsDrawScaledWithTheirShadowAndRestoreTheDepthTest)
{
    list.AddLabel(TextLabel("A", 300, 170, 0, 25, 40, 200, 255, 255, 255, AlignLeft, bench.font));
    // A hidden label draws nothing.
    TextLabel& hidden = list.AddLabel(TextLabel("B", 0, 0, 0, 25, 25, 0, 0, 0, 255, AlignLeft, bench.font));
    hidden.visible = false;
    // Point filtering is set beforehand, so the linear filter on the text draw comes from the
    // label drawing itself.
    bench.device.SetStage0(TextureStageState::MinFilter, TextureFilter::Point);
    list.Draw(bench.context);
    ASSERT_EQ(bench.device.draws.size(), 2u); // shadow and text of "A"
    const RecordedDraw& text = bench.device.draws[1];
    // The label at (300, 170) is drawn at 0.8 scale: 300 * 0.8 = 240, 170 * 0.8 = 136, and its
    // height is 40 * 0.8 = 32.
    EXPECT_FLOAT_EQ(text.Vertex<ScreenVertex>(1).x, 240.0f);
    EXPECT_FLOAT_EQ(text.Vertex<ScreenVertex>(1).y, 136.0f);
    EXPECT_FLOAT_EQ(text.Vertex<ScreenVertex>(0).y, 136.0f + 32.0f);
    EXPECT_FLOAT_EQ(text.Vertex<ScreenVertex>(3).x, 240.0f + 10.0f); // 25 * 0.8 * 0.5
    EXPECT_EQ(text.Vertex<ScreenVertex>(0).color, MakeColor(255, 200, 255, 255));
    // The shadow is drawn first, one pixel right of the text.
    EXPECT_FLOAT_EQ(bench.device.draws[0].Vertex<ScreenVertex>(1).x, 241.0f);
    // The text is drawn with linear filtering and no depth test.
    ExpectStates(text.state, {{TextureStageState::MinFilter, TextureFilter::Linear}, {RenderState::ZEnable, false}});
    // After drawing, the depth test and depth writes are back on and blending is off.
    ExpectStates(bench.device.state, {{RenderState::ZEnable, true},
                                      {RenderState::ZWriteEnable, true},
                                      {RenderState::AlphaBlendEnable, false}});
}
