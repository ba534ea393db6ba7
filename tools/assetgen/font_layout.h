#pragma once
// Which character the game draws from each cell of the font sheet: the game
// maps space..y to cells 0..89, the four signs after "z" to 91..94, "z" to 95,
// then the German letters (Windows-1252 codes).
constexpr int kFontColumns = 16;
constexpr int kFontRows = 7;
constexpr int kFontSheetWidth = 512;
constexpr int kFontSheetHeight = 256;
constexpr int kFontWidthCount = 103; // glyphs 0..102 have widths in font_size.dat

// Character code (Latin-1) painted into a cell, or 0 for an empty cell.
constexpr int FontGlyphCharacter(int glyph)
{
    if (glyph >= 0 && glyph <= 89)
        return glyph + 32;
    if (glyph >= 91 && glyph <= 94)
        return glyph + 32; // { | } ~
    if (glyph == 95)
        return 'z';
    constexpr int accented[] = {0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xD6, 0xDC};
    if (glyph >= 96 && glyph <= 102)
        return accented[glyph - 96];
    return 0;
}
