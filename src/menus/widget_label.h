#pragma once
// A line of static text on the virtual screen; labels are drawn, never updated.
#include <string>

#include "menus/widget_context.h"
#include "render/bitmap_font.h"

namespace kollo2 {

struct TextLabel {
    bool visible = true;
    std::string text;
    float x = 0.0f, y = 0.0f, depth = 0.0f; // x is the anchor the alignment names, y the top
    float glyphWidth = 0.0f, glyphHeight = 0.0f; // virtual units
    float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f; // 0..255
    int alignment = AlignLeft;
    const BitmapFont* font = nullptr;

    TextLabel(std::string labelText, float anchorX, float top, float z, float glyphW, float glyphH, float r, float g,
              float b, float a, int align, const BitmapFont& labelFont);

    void Draw(const WidgetContext& context) const;
};

} // namespace kollo2
