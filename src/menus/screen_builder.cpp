/*
 * Fills a screen's widget list with standard pieces. Each image widget goes through Place, which
 * loads its images with the default filters and puts it at rest in opaque white. Button then adds
 * a callback, and labels go in at depth 0 in the fixed label colour and the context's font.
 */
#include "menus/screen_builder.h"

namespace kollo2 {

namespace {
// Channel values on a 0 to 255 scale, passed as floats.
constexpr float LabelRed = 200.0f, LabelGreen = 255.0f, LabelBlue = 255.0f, LabelAlpha = 255.0f;
} // namespace

Widget& ScreenBuilder::Place(Widget& widget, const std::string& images, ScreenRect rect, BlendMode blend,
                             WidgetKind kind, float depth)
{
    widget.LoadImages(context_, images, blend, kind);
    widget.Place(rect.x, rect.y, rect.width, rect.height, depth, OpaqueWhite);
    return widget;
}

Widget& ScreenBuilder::Picture(const std::string& images, ScreenRect rect, BlendMode blend, float depth)
{
    return Place(list_.AddWidget(), images, rect, blend, WidgetKind::Picture, depth);
}

Widget& ScreenBuilder::Button(const std::string& images, ScreenRect rect, WidgetCallback callback)
{
    Widget& button = Place(list_.AddWidget(), images, rect, BlendMode::Opaque, WidgetKind::Button, 0.9f);
    // The callback is passed by value, so each button holds its own copy.
    button.SetCallback(callback);
    return button;
}

TextLabel& ScreenBuilder::Label(const std::string& text, float x, float y, float glyphWidth, float glyphHeight,
                                int alignment)
{
    return list_.AddLabel(TextLabel(text, x, y, 0.0f, glyphWidth, glyphHeight, LabelRed, LabelGreen, LabelBlue,
                                    LabelAlpha, alignment, context_.font));
}

} // namespace kollo2
