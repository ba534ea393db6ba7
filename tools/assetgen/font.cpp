// The game font: a 16 x 7 grid of white glyphs with alpha in "textures/font.tga"
// and the glyph widths in "font_size.dat", both measured from one rasterising.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "font_layout.h"
#include "generator.h"
#include "kit/typeface.h"


namespace {
constexpr float kPixelHeight = 33.0f;
constexpr float kPenStart = 1.0f; // keeps left-hanging strokes (j, comma) inside the cell

void BuildFont(const BuildContext& context)
{
    Typeface face(DejaVuSansBold());
    Picture sheet(kFontSheetWidth, kFontSheetHeight, {255, 255, 255, 0});
    float cellWidth = static_cast<float>(kFontSheetWidth) / kFontColumns;
    float cellHeight = static_cast<float>(kFontSheetHeight) / kFontRows;
    // The game skips the top 6 % of a cell, so the glyph hangs just below it.
    float baselineInCell = cellHeight * 0.06f + face.Ascent(kPixelHeight);

    std::ofstream widths(context.outDir / "font_size.dat");
    for (int glyph = 0; glyph < kFontWidthCount; ++glyph) {
        int code = FontGlyphCharacter(glyph);
        float width = 0;
        if (code != 0) {
            Typeface::Glyph g = face.Render(code, kPixelHeight);
            int cellX = static_cast<int>((glyph % kFontColumns) * cellWidth);
            int cellY = static_cast<int>((glyph / kFontColumns) * cellHeight);
            int ox = cellX + static_cast<int>(kPenStart) + g.left;
            int oy = cellY + static_cast<int>(std::lround(baselineInCell)) + g.top;
            for (int j = 0; j < g.height; ++j)
                for (int i = 0; i < g.width; ++i) {
                    int x = ox + i, y = oy + j;
                    // Clip to the own cell so neighbours never bleed into each other.
                    if (x >= cellX && x < cellX + cellWidth && y >= cellY && y < cellY + cellHeight)
                        sheet.Blend(x, y, {255, 255, 255, 255}, g.coverage[static_cast<size_t>(j) * g.width + i]);
                }
            width = std::min(1.0f, (g.advance + kPenStart + 1.0f) / cellWidth);
        }
        char number[32];
        std::snprintf(number, sizeof number, "%.4f\n", width);
        widths << number;
    }
    std::filesystem::create_directories(context.outDir / "textures");
    WriteTga(sheet, context.outDir / "textures" / "font.tga");
}

GeneratorRegistration font{{"font", 10, BuildFont}};
} // namespace
