// Sliders: the knob's place for a value, dragging between the limits, the
// hover colour, the callback on every update, and rail-then-knob drawing.
#include "menus/widget_slider.h"

#include <gtest/gtest.h>

#include "widget_test_bench.h"

using namespace kollo2;

namespace {
// Counts every run of ReportValue. It is global because a plain function is registered as the
// callback, so the fixture constructor has to reset it before each test.
int callbackRuns = 0;
float reportedValue = -1.0f;
// The cast to Slider& holds only because this function is registered on the slider itself, and
// never on its rail.
void ReportValue(Widget& knob)
{
    ++callbackRuns;
    // Records the value as the slider held it when the callback ran, before that update's drag is
    // applied.
    reportedValue = static_cast<Slider&>(knob).value;
}

int railClicks = 0;
void CountRailClick(Widget&) { ++railClicks; }

class SliderTest : public testing::Test {
protected:
    // The options screen's sound volume slider: knob 25 by 30, limits 590 and 820.
    SliderTest()
    {
        // These globals outlive each test, so they are reset before the slider is set up.
        callbackRuns = 0;
        reportedValue = -1.0f;
        railClicks = 0;
        slider.LoadImages(bench.context, "knob.int", BlendMode::Translucent, WidgetKind::SliderKnob);
        // With the 25-pixel knob centred on the value, its left edge is 590 + value × 230 − 12.
        // Value 0 gives 578, value 0.5 gives 693 and value 1 gives 808.
        slider.Place(730, 210, 25, 30, 0.5f, OpaqueWhite);
        slider.SetRange(590, 820, 0.5f);
        slider.SetValue(0.5f);
        slider.SetCallback(ReportValue);
        slider.rail.LoadImages(bench.context, "rail.int", BlendMode::Translucent, WidgetKind::Picture);
        slider.rail.Place(585, 220, 240, 15, 0.6f, OpaqueWhite);
    }

    // A y of 225 lies inside both the knob (210 to 240) and the rail (220 to 235).
    void Update(float mouseX, bool down, bool released = false, float mouseY = 225)
    {
        slider.Update(bench.context, mouseX, mouseY, 0.01f, down, released);
    }

    WidgetTestBench bench;
    Slider slider;
};
} // namespace

TEST_F(SliderTest, SetValueCentresTheKnobAtTheValuesPlace)
{
    struct Case {
        float value;
        int x;
    };
    // Value 0.3 gives 590 + 69 − 12 = 647.
    for (const Case& c : {Case{0.0f, 578}, Case{0.5f, 693}, Case{1.0f, 808}, Case{0.3f, 647}}) {
        slider.SetValue(c.value);
        EXPECT_EQ(slider.x, c.x) << c.value;
        EXPECT_FLOAT_EQ(slider.value, c.value);
    }
}

TEST_F(SliderTest, DraggingBeyondTheRightEndStopsAtTheRightLimit)
{
    Update(705, false); // over the knob (693..718)
    EXPECT_EQ(slider.state, WidgetState::OnMouse);
    Update(705, true);
    EXPECT_EQ(slider.state, WidgetState::OnClick);
    // The knob is centred on the pointer, so 760 − 12 = 748.
    Update(760, true); // dragging follows the pointer off the knob
    EXPECT_EQ(slider.x, 748);
    // Once the drag has begun, the pointer may leave the knob vertically and the knob still
    // follows it. Its x is clamped to the right limit: 820 − 12 = 808.
    Update(950, true, false, 500);
    EXPECT_EQ(slider.x, 808);
    // The release ends the drag. The pointer is off the knob, so the state returns to OnFree.
    Update(950, false, true, 500);
    EXPECT_EQ(slider.state, WidgetState::OnFree);
    EXPECT_EQ(slider.x, 808);
    EXPECT_FLOAT_EQ(slider.value, 1.0f);
    // Released: the knob no longer follows.
    Update(700, false);
    EXPECT_EQ(slider.x, 808);
}

TEST_F(SliderTest, TheKnobNeverLeavesTheLeftLimit)
{
    // Pressing at 705 puts the knob's centre at 705. That is 590 + 0.5 × 230, so the value stays
    // 0.5.
    Update(705, true);
    Update(10, true);
    // The knob is clamped at 590 − 12 = 578, which gives value 0.
    EXPECT_EQ(slider.x, 578);
    EXPECT_FLOAT_EQ(slider.value, 0.0f);
}

TEST_F(SliderTest, PressingOffTheKnobDoesNotDrag)
{
    // At x 600 the press lands on the rail, not the knob (693 to 718). Holding the button and
    // moving therefore never starts a drag.
    Update(600, true);
    Update(650, true);
    EXPECT_EQ(slider.x, 693);
    EXPECT_EQ(slider.state, WidgetState::OnFree);
}

TEST_F(SliderTest, TheCallbackRunsFirstOnEveryUpdate)
{
    // The pointer at x 0 touches nothing, yet the callback still runs on each update.
    Update(0, false);
    Update(0, false);
    EXPECT_EQ(callbackRuns, 2);
    Update(705, true);
    // (774 − 590) / 230 = 0.8.
    Update(774, true); // the centre to 774: value 0.8
    EXPECT_FLOAT_EQ(reportedValue, 0.5f); // the callback saw the value before this drag
    EXPECT_FLOAT_EQ(slider.value, 0.8f);
    Update(774, true);
    EXPECT_FLOAT_EQ(reportedValue, 0.8f);
}

TEST_F(SliderTest, TheKnobTurnsRedUnderThePointer)
{
    Update(705, false);
    // The hover colour is red 255, green 30, blue 30 and alpha 1, whatever colour the knob was
    // placed in.
    EXPECT_EQ(slider.currentColor, (ColorValue{1.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f}));
    Update(100, false);
    EXPECT_EQ(slider.currentColor, slider.baseColor);
    // An inactive knob keeps its base colour under the pointer.
    slider.active = false;
    Update(705, false);
    EXPECT_EQ(slider.currentColor, slider.baseColor);
}

TEST_F(SliderTest, TheRailAnimatesButNeverClicks)
{
    slider.rail.SetCallback(CountRailClick);
    // At (600, 227) the pointer is on the rail but off the knob, so only the rail reacts.
    Update(600, false, false, 227);
    EXPECT_EQ(slider.rail.state, WidgetState::OnMouse);
    // A release over the rail neither runs the rail's callback nor plays the click sound.
    Update(600, false, true, 227);
    EXPECT_EQ(railClicks, 0);
    EXPECT_EQ(bench.ClicksHeard(), 0u);
}

TEST_F(SliderTest, AHiddenKnobDoesNothing)
{
    slider.visible = false;
    // The callback count stays 0, so a hidden knob returns before its callback runs.
    Update(705, true);
    EXPECT_EQ(callbackRuns, 0);
    EXPECT_EQ(slider.state, WidgetState::OnFree);
}

TEST_F(SliderTest, DrawsTheRailThenTheKnob)
{
    slider.Draw(bench.context);
    ASSERT_EQ(bench.device.draws.size(), 2u);
    EXPECT_EQ(bench.device.draws[0].state.texture, bench.Picture("rail.tga"));
    EXPECT_EQ(bench.device.draws[1].state.texture, bench.Picture("knob.tga"));
    // The bench's scale is 0.8, so the knob's left edge at 693 becomes 554.4 pixels.
    EXPECT_FLOAT_EQ(bench.device.draws[1].Vertex<ScreenVertex>(0).x, 693 * 0.8f);
}

TEST_F(SliderTest, AHiddenKnobHidesItsRailToo)
{
    slider.visible = false;
    slider.Draw(bench.context);
    EXPECT_TRUE(bench.device.draws.empty());
}
