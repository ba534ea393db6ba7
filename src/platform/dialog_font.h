#pragma once
// The dialogs' text font: the printable ASCII characters of a TrueType font
// rasterised once into a coverage sheet at the dialog font's pixel size.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kollo2 {

// The sans-serif face of the desktop's DejaVu fonts, the nearest match for
// the classic dialog font on a Linux system.
constexpr const char* DialogFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct DialogGlyph {
    int left = 0, top = 0, right = 0, bottom = 0; // its cell in the sheet
    float offsetX = 0, offsetY = 0;               // from the pen on the baseline to the cell's corner
    float advance = 0;
};

class DialogFont {
public:
    // False when the font file cannot be read; the font then draws nothing.
    bool Load(const std::string& path, float pixelHeight);
    bool Loaded() const { return !coverage_.empty(); }

    int SheetWidth() const { return SheetSize; }
    int SheetHeight() const { return SheetSize; }
    const std::vector<uint8_t>& Coverage() const { return coverage_; }
    // Null for characters outside printable ASCII.
    const DialogGlyph* Glyph(char c) const;

    float TextWidth(const std::string& text) const;
    // From the top of a line to its baseline, and the whole line's height.
    float Ascent() const { return ascent_; }
    float LineHeight() const { return lineHeight_; }

private:
    static constexpr int SheetSize = 256;
    static constexpr char First = ' ', Last = '~';
    std::vector<uint8_t> coverage_;
    std::array<DialogGlyph, Last - First + 1> glyphs_{};
    float ascent_ = 0, lineHeight_ = 0;
};

// The pixel height of a dialog font of this many points at 96 dots per inch.
float DialogFontPixels(int points);

} // namespace kollo2
