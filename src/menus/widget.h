#pragma once
// The image widget of the menus: buttons, check boxes, radio buttons, pictures
// and frames. It shows a short looping picture sequence per state and reports
// a click (a release of the left button over it) through its callback.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "menus/image_list.h"
#include "menus/widget_context.h"
#include "menus/widget_kinds.h"

namespace kollo2 {

class Widget;
// A button's action, holding whatever it acts on.
using WidgetCallback = std::function<void(Widget&)>;

// Every widget of the game is placed in opaque white.
inline constexpr uint32_t OpaqueWhite = 0xFFFFFFFF;

class Widget {
public:
    // Virtual units: the top-left corner and the size.
    int32_t x = 0, y = 0, width = 0, height = 0;
    float depth = 0.0f; // vertex z; depth testing is off, so drawing order decides
    ImageLists images;
    std::string imageList; // the ".int" file the images came from
    std::string currentImage; // empty: nothing to draw
    uint32_t frameIndex = 0;
    bool visible = true;
    float framePeriod = 0.1f; // seconds per animation frame
    float frameCountdown = 0.0f;
    bool active = true;
    ColorValue baseColor{1.0f, 1.0f, 1.0f, 1.0f}; // 0..1
    ColorValue currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    BlendMode blend = BlendMode::Opaque;
    WidgetState state = WidgetState::OnFree;
    WidgetKind kind = WidgetKind::Button;
    WidgetCallback callback;
    bool checked = false;
    bool changed = false; // a check box toggled or a radio button became checked in this update
    TextureFilter mipFilter = TextureFilter::Point;
    TextureFilter minFilter = TextureFilter::Linear;
    TextureFilter magFilter = TextureFilter::Point;

    // Replaces the three image lists from an ".int" file and keeps the drawing
    // settings; state, frame, colour and place stay as they were.
    void LoadImages(const WidgetContext& context, const std::string& file, BlendMode blendMode, WidgetKind widgetKind,
                    TextureFilter mip = TextureFilter::Point, TextureFilter min = TextureFilter::Linear,
                    TextureFilter mag = TextureFilter::Point);
    // Puts the widget at rest at its place: state OnFree, first OnFree picture.
    // colour is 0xAARRGGBB.
    void Place(int32_t left, int32_t top, int32_t w, int32_t h, float z, uint32_t colour);
    void SetCallback(WidgetCallback function) { callback = std::move(function); }

    // Mouse position in virtual units; released = the left button went up this
    // frame. Does nothing while inactive or hidden. After a callback has run
    // the widget touches nothing more: the callback may have deleted it.
    void Update(const WidgetContext& context, float mouseX, float mouseY, float elapsed, bool released);
    void Draw(const WidgetContext& context) const;

    // Strictly inside: a pointer on the border is outside.
    bool Contains(float mouseX, float mouseY) const;
    // A new state shows its picture 1 from this very update (0 for a one-picture list).
    void EnterState(WidgetState newState);
    // Counts down the frame and moves to the state's next picture when it runs out.
    void StepAnimation(float elapsed);
};

} // namespace kollo2
