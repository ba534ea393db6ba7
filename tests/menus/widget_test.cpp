// The image widget: placing, hovering and clicking, check boxes and radio
// buttons, the picture animation and the quad it draws.
#include "menus/widget.h"

#include <gtest/gtest.h>

#include "support/expected_states.h"
#include "widget_test_bench.h"

using namespace kollo2;

namespace {
// Reset in SetUp because these globals persist from one test to the next.
int callbackRuns = 0;
Widget* calledWith = nullptr;
// Keeps the widget it was given, so a test can check which of two buttons was clicked.
void CountClick(Widget& widget)
{
    ++callbackRuns;
    calledWith = &widget;
}

class WidgetTest : public testing::Test {
protected:
    void SetUp() override
    {
        callbackRuns = 0;
        calledWith = nullptr;
    }

    // A 300 by 45 button at (350, 210), as the main menu places them.
    Widget MakeButton(const std::string& list = "button.int", WidgetKind kind = WidgetKind::Button)
    {
        // The widget is returned by value. Tests that take its address (calledWith) must compare
        // against the copy they hold.
        Widget widget;
        widget.LoadImages(bench.context, list, BlendMode::Opaque, kind);
        widget.Place(350, 210, 300, 45, 0.9f, OpaqueWhite);
        return widget;
    }

    // The point (500, 230) is inside the button's 350 to 650 by 210 to 255 area. Only the last
    // flag differs from Click, and the tests treat that flag as a release.
    void Hover(Widget& widget, float elapsed = 0.01f) { widget.Update(bench.context, 500, 230, elapsed, false); }
    void Click(Widget& widget) { widget.Update(bench.context, 500, 230, 0.01f, true); }

    WidgetTestBench bench;
};
} // namespace

TEST_F(WidgetTest, PlaceRestsOnTheFirstFreePictureInTheGivenColour)
{
    Widget widget;
    widget.LoadImages(bench.context, "button.int", BlendMode::Translucent, WidgetKind::Button);
    // A click state and frame index are forced here so the test can show that Place resets both.
    widget.state = WidgetState::OnClick;
    widget.frameIndex = 2;
    // 0x80FF4000 is read as alpha 0x80, red 0xFF, green 0x40 and blue 0x00. That gives the
    // expected colour of red 1, green 64/255, blue 0 and alpha 128/255.
    widget.Place(10, 20, 30, 40, 0.5f, 0x80FF4000);
    EXPECT_EQ(widget.state, WidgetState::OnFree);
    EXPECT_EQ(widget.currentImage, "button_free.tga");
    EXPECT_EQ(widget.frameIndex, 0u);
    // The countdown restarts at the 0.1-second frame period.
    EXPECT_FLOAT_EQ(widget.frameCountdown, 0.1f);
    EXPECT_EQ(widget.blend, BlendMode::Translucent);
    const ColorValue expected{1.0f, 64.0f / 255.0f, 0.0f, 128.0f / 255.0f};
    EXPECT_EQ(widget.baseColor, expected);
    EXPECT_EQ(widget.currentColor, expected);
    EXPECT_EQ((std::array{widget.x, widget.y, widget.width, widget.height}), (std::array{10, 20, 30, 40}));
}

TEST_F(WidgetTest, HoverShowsPictureOneAtOnceThenLoopsEveryFramePeriod)
{
    Widget widget = MakeButton();
    // Entering the hover state shows picture one straight away, not picture zero.
    Hover(widget, 0.05f);
    EXPECT_EQ(widget.state, WidgetState::OnMouse);
    EXPECT_EQ(widget.currentImage, "button_mouse1.tga");
    // The mouse list holds three pictures, so the index wraps from 2 back to 0. At 0.06 s per
    // update against the 0.1 s period, each picture lasts for two updates.
    const char* expected[] = {"button_mouse1.tga", "button_mouse2.tga", "button_mouse2.tga", "button_mouse0.tga",
                              "button_mouse0.tga", "button_mouse1.tga"};
    for (const char* name : expected) {
        Hover(widget, 0.06f); // the picture changes every second update
        EXPECT_EQ(widget.currentImage, name);
    }
    // Leaving starts the free list: its one picture, at once.
    widget.Update(bench.context, 100, 100, 0.01f, false);
    EXPECT_EQ(widget.state, WidgetState::OnFree);
    EXPECT_EQ(widget.currentImage, "button_free.tga");
}

TEST_F(WidgetTest, APointerOnTheBorderIsOutside)
{
    struct Case {
        float x, y;
        bool inside;
    };
    // Both x 350 and x 650 (350 + 300) are outside, and so are y 210 and y 255 (210 + 45). The
    // test expects a pointer exactly on an edge not to count, while one pixel in from each edge
    // does count.
    for (const Case& c : {Case{350, 230, false}, Case{650, 230, false}, Case{500, 210, false}, Case{500, 255, false},
                          Case{351, 211, true}, Case{649, 254, true}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Widget widget = MakeButton();
        widget.SetCallback(CountClick);
        widget.Update(bench.context, c.x, c.y, 0.01f, false);
        EXPECT_EQ(widget.state, c.inside ? WidgetState::OnMouse : WidgetState::OnFree);
        // Reset so that only the release update is counted.
        callbackRuns = 0;
        widget.Update(bench.context, c.x, c.y, 0.01f, true);
        EXPECT_EQ(callbackRuns, c.inside ? 1 : 0);
    }
}

TEST_F(WidgetTest, AReleaseOverTheWidgetClicksItWithTheClickSound)
{
    Widget widget = MakeButton();
    widget.SetCallback(CountClick);
    Hover(widget);
    EXPECT_EQ(callbackRuns, 0);
    const std::string before = widget.currentImage;
    Click(widget);
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_EQ(calledWith, &widget);
    EXPECT_EQ(widget.state, WidgetState::OnClick);
    // The update ends with the callback: no animation step.
    EXPECT_EQ(widget.currentImage, before);
    // After a click the countdown is left at −1 and the picture is not advanced.
    EXPECT_FLOAT_EQ(widget.frameCountdown, -1.0f);
    EXPECT_EQ(bench.ClicksHeard(), 1u);
    EXPECT_TRUE(bench.sounds.IsBufferPlaying("click.wav", 0));
    // The next update falls back to hovering.
    Hover(widget);
    EXPECT_EQ(widget.state, WidgetState::OnMouse);
    EXPECT_EQ(callbackRuns, 1);
}

TEST_F(WidgetTest, WithoutACallbackTheClickPictureShowsForOneUpdate)
{
    Widget widget = MakeButton();
    Hover(widget);
    Click(widget);
    EXPECT_EQ(widget.currentImage, "button_click.tga");
    EXPECT_EQ(bench.ClicksHeard(), 0u); // only widgets with a callback click audibly
    Hover(widget);
    // Coming back to the hover state starts again at picture one.
    EXPECT_EQ(widget.currentImage, "button_mouse1.tga");
}

TEST_F(WidgetTest, OnlyTheWidgetUnderTheReleaseIsClicked)
{
    Widget pressed = MakeButton();
    Widget other = MakeButton();
    // The second button covers y 270 to 315, so y 290 is over it and not over the first.
    other.Place(350, 270, 300, 45, 0.9f, OpaqueWhite);
    pressed.SetCallback(CountClick);
    other.SetCallback(CountClick);
    // Held over the first, released over the second.
    pressed.Update(bench.context, 500, 230, 0.01f, false);
    other.Update(bench.context, 500, 230, 0.01f, false);
    // Each widget checks only its own area at release time. The earlier hover over the first
    // button gives it no claim on the release.
    pressed.Update(bench.context, 500, 290, 0.01f, true);
    other.Update(bench.context, 500, 290, 0.01f, true);
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_EQ(calledWith, &other);
    // Held over a button and released off every button: nothing.
    pressed.Update(bench.context, 500, 100, 0.01f, true);
    other.Update(bench.context, 500, 100, 0.01f, true);
    EXPECT_EQ(callbackRuns, 1);
}

TEST_F(WidgetTest, WithSoundOffTheCallbackRunsSilently)
{
    // Sound is switched off before the button is made, so the click plays no sound.
    bench.options.soundOn = 0;
    Widget widget = MakeButton();
    widget.SetCallback(CountClick);
    Click(widget);
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_EQ(bench.ClicksHeard(), 0u);
}

TEST_F(WidgetTest, InactiveOrHiddenWidgetsIgnoreThePointer)
{
    Widget inactive = MakeButton();
    inactive.active = false;
    Widget hidden = MakeButton();
    hidden.visible = false;
    // Both widgets get a callback, yet neither runs it nor leaves OnFree.
    for (Widget* widget : {&inactive, &hidden}) {
        widget->SetCallback(CountClick);
        Click(*widget);
        EXPECT_EQ(widget->state, WidgetState::OnFree);
    }
    EXPECT_EQ(callbackRuns, 0);
}

TEST_F(WidgetTest, ACheckBoxTogglesAndShowsItsNewPictures)
{
    Widget box = MakeButton("check_free.int", WidgetKind::CheckBox);
    box.SetCallback(CountClick);
    Click(box);
    EXPECT_TRUE(box.checked);
    EXPECT_TRUE(box.changed);
    // Toggling swaps in the checked picture lists. The blend mode becomes Translucent even though
    // MakeButton loaded the box as Opaque.
    EXPECT_EQ(box.images.onFree, (std::vector<std::string>{"check_full.tga"}));
    EXPECT_EQ(box.blend, BlendMode::Translucent);
    Hover(box);
    // The changed flag is cleared by the next update that brings no click.
    EXPECT_FALSE(box.changed); // only for the update of the click
    EXPECT_EQ(box.currentImage, "check_full.tga");
    Click(box);
    EXPECT_FALSE(box.checked);
    // After the second toggle, the lists point back at the unchecked pictures.
    EXPECT_EQ(box.images.onMouse, (std::vector<std::string>{"check_free.tga"}));
    EXPECT_EQ(callbackRuns, 2);
}

TEST_F(WidgetTest, ARadioButtonChecksOnceAndStaysChecked)
{
    Widget radio = MakeButton("radio_free.int", WidgetKind::RadioButton);
    radio.SetCallback(CountClick);
    Click(radio);
    EXPECT_TRUE(radio.checked);
    EXPECT_TRUE(radio.changed);
    EXPECT_EQ(radio.images.onFree, (std::vector<std::string>{"radio_full.tga"}));
    // A click on a checked radio button changes nothing but still clicks.
    Click(radio);
    EXPECT_TRUE(radio.checked);
    // A radio button only ever sets checked, so a repeat click reports no change. It still runs
    // the callback and plays the click, which makes two sounds playing.
    EXPECT_FALSE(radio.changed);
    EXPECT_EQ(callbackRuns, 2);
    EXPECT_EQ(bench.ClicksHeard(), 2u);
}

TEST_F(WidgetTest, AStateWithoutPicturesShowsNothing)
{
    Widget widget = MakeButton("no_mouse.int");
    // Five hovers of 0.2 s each run the animation over an empty mouse list. The picture stays
    // empty and nothing is drawn.
    for (int i = 0; i < 5; ++i)
        Hover(widget, 0.2f);
    EXPECT_EQ(widget.currentImage, "");
    widget.Draw(bench.context);
    EXPECT_TRUE(bench.device.draws.empty());
    // Moving off the widget restores the free list's picture.
    widget.Update(bench.context, 0, 0, 0.01f, false);
    EXPECT_EQ(widget.currentImage, "button_free.tga");
    // A missing list leaves no pictures at all, and nothing drawn.
    Widget missing = MakeButton("absent.int");
    Hover(missing, 0.2f);
    missing.Draw(bench.context);
    EXPECT_TRUE(bench.device.draws.empty());
}

TEST_F(WidgetTest, DrawsOneScaledQuadInItsClampedColourAndPicture)
{
    Widget widget = MakeButton();
    // Each component is clamped to 0 to 1 and rounded to 8 bits. That gives red 255, green 128,
    // blue 0 and alpha 64.
    widget.currentColor = {1.5f, 0.5f, -0.2f, 0.25f};
    widget.Draw(bench.context);
    ASSERT_EQ(bench.device.draws.size(), 1u);
    const RecordedDraw& draw = bench.device.draws[0];
    EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
    EXPECT_EQ(draw.format, VertexFormat::Screen);
    EXPECT_EQ(draw.primitiveCount, 2u);
    struct Corner {
        float x, y, u, v;
    };
    // Each corner is the placed rectangle times the 0.8 scale. So 350 and 650 become 280 and 520,
    // and 210 and 255 become 168 and 204. The corners run in triangle-strip order: top-left,
    // top-right, bottom-left, bottom-right.
    const Corner corners[] = {{280, 168, 0, 0}, {520, 168, 1, 0}, {280, 204, 0, 1}, {520, 204, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        const ScreenVertex& v = draw.Vertex<ScreenVertex>(i);
        EXPECT_FLOAT_EQ(v.x, corners[i].x) << i;
        EXPECT_FLOAT_EQ(v.y, corners[i].y) << i;
        EXPECT_FLOAT_EQ(v.u, corners[i].u) << i;
        EXPECT_FLOAT_EQ(v.v, corners[i].v) << i;
        // z is the depth given to Place, and rhw is 1 for screen-space vertices.
        EXPECT_FLOAT_EQ(v.z, 0.9f);
        EXPECT_FLOAT_EQ(v.rhw, 1.0f);
        // MakeColor takes alpha first, then red, green and blue.
        EXPECT_EQ(v.color, MakeColor(64, 255, 128, 0)); // rounded: 0.25 gives 64, 0.5 gives 128
    }
    EXPECT_EQ(draw.state.texture, bench.Picture("button_free.tga"));
    EXPECT_NE(draw.state.texture, nullptr);
    EXPECT_EQ(bench.textures.lastTextureName, "button_free.tga");
}

TEST_F(WidgetTest, DrawingStatesFollowTheBlendModeAndAreRestoredAfterwards)
{
    struct Case {
        BlendMode blend;
        bool blending;
        Blend source, destination;
    };
    for (const Case& c : {Case{BlendMode::Opaque, false, Blend::One, Blend::Zero},
                          Case{BlendMode::Translucent, true, Blend::SrcAlpha, Blend::InvSrcAlpha},
                          Case{BlendMode::Additive, true, Blend::One, Blend::One}}) {
        SCOPED_TRACE(static_cast<int>(c.blend));
        // The recording device keeps every draw, so it is cleared for each case.
        bench.device.Reset();
        // Fog and lighting are switched on first, so the test can show that Draw turns them off
        // for its quad.
        bench.device.SetState(RenderState::FogEnable, true);
        bench.device.SetState(RenderState::Lighting, true);
        Widget widget = MakeButton();
        widget.blend = c.blend;
        widget.Draw(bench.context);
        ASSERT_EQ(bench.device.draws.size(), 1u);
        const DeviceState& s = bench.device.draws[0].state;
        EXPECT_EQ(s.Get(RenderState::AlphaBlendEnable), c.blending ? 1u : 0u);
        // Blend factors are checked only when blending is on. With Opaque they do not matter.
        if (c.blending) {
            EXPECT_EQ(s.Get(RenderState::SrcBlend), static_cast<uint32_t>(c.source));
            EXPECT_EQ(s.Get(RenderState::DestBlend), static_cast<uint32_t>(c.destination));
        }
        ExpectStates(s, {{RenderState::ZEnable, false},
                         {RenderState::ZWriteEnable, false},
                         {RenderState::FogEnable, false},
                         {RenderState::Lighting, false},
                         {TextureStageState::MipFilter, TextureFilter::Point},
                         {TextureStageState::MinFilter, TextureFilter::Linear},
                         {TextureStageState::MagFilter, TextureFilter::Point},
                         {TextureStageState::ColorOp, TextureOp::Modulate},
                         {TextureStageState::AlphaOp, TextureOp::Modulate},
                         {TextureStageState::AlphaArg1, TextureArg::Texture}});
        // The device is left as the 3D scene wants it.
        ExpectStates(bench.device.state, {{RenderState::AlphaBlendEnable, false},
                                          {RenderState::ZEnable, true},
                                          {RenderState::ZWriteEnable, true}});
    }
}

TEST_F(WidgetTest, AHiddenWidgetDrawsNothing)
{
    Widget widget = MakeButton();
    widget.visible = false;
    widget.Draw(bench.context);
    EXPECT_TRUE(bench.device.draws.empty());
}
