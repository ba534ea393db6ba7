#pragma once
// A small top-down picture of a level, one square per cell, a colour per
// kind of content, to review the designs at a glance.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "level_rules.h"

constexpr int kPicturePixelsPerCell = 8;

using Rgb = std::array<std::uint8_t, 3>;
// The colour a cell code is drawn with in the given level.
Rgb CellColour(const LevelFacts& level, int code);
constexpr int kPictureSize = kGridSize * kPicturePixelsPerCell;
// RGB pixels, row after row, kPictureSize square.
std::vector<std::uint8_t> DrawLevelPicture(const LevelFacts& level);
// Writes that picture as a PNG; false when it cannot be written.
bool WriteLevelPicture(const LevelFacts& level, const std::string& path);
