#pragma once
// The standard pieces every menu screen is built from: image widgets placed in
// opaque white with point, linear, point filtering, and labels in the game
// font, pale cyan, at depth 0.
#include <string>

#include "menus/widget_list.h"

namespace kollo2 {

struct ScreenRect {
    int32_t x, y, width, height; // virtual units
};

inline constexpr ScreenRect FullScreen{0, 0, 1000, 750};

class ScreenBuilder {
public:
    ScreenBuilder(const WidgetContext& context, WidgetList& list) : context_(context), list_(list) {}

    // Backgrounds, panels and frames: kind Picture, opaque at depth 0.9 unless told.
    Widget& Picture(const std::string& images, ScreenRect rect, BlendMode blend = BlendMode::Opaque,
                    float depth = 0.9f);
    // Kind Button, opaque, depth 0.9.
    Widget& Button(const std::string& images, ScreenRect rect, WidgetCallback callback);
    // Any other kind, in the list the caller gives (plain widgets or a radio group).
    Widget& Place(Widget& widget, const std::string& images, ScreenRect rect, BlendMode blend, WidgetKind kind,
                  float depth);
    TextLabel& Label(const std::string& text, float x, float y, float glyphWidth, float glyphHeight,
                     int alignment = AlignLeft);

    const WidgetContext& Context() const { return context_; }
    WidgetList& List() { return list_; }

private:
    WidgetContext context_; // a set of references: cheap to keep
    WidgetList& list_;
};

} // namespace kollo2
