#pragma once
// Reads back the text a recording device was asked to draw with the bitmap
// font: each glyph is one screen quad, and a line is a run of quads of one
// colour on one baseline, each starting where the one before ended.
#include <string>
#include <vector>

#include "platform/recording_device.h"
#include "render/bitmap_font.h"

namespace kollo2 {

struct RecordedLine {
    std::string text;
    float left = 0.0f, top = 0.0f;
    float glyphHeight = 0.0f;
    float firstQuadWidth = 0.0f; // glyph width times the first glyph's relative width
    PackedColor color = 0;
};

std::vector<RecordedLine> RecordedLines(const RecordingDevice& device, const BitmapFont& font);

// A font whose glyphs all advance half a cell, loaded without a picture.
BitmapFont HalfWidthFont(Device& device);

} // namespace kollo2
