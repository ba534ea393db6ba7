#pragma once
// Frames of the sprite effects. Effects drawn additively are light on black
// (JPEG); those blended by alpha carry it (TGA).
#include "kit/image.h"

enum class EffectStyle { Fireball, Ring, Sparks, Smoke, Star, Swirl, Flare };

struct EffectLook {
    EffectStyle style;
    Rgba core, edge; // colour at the centre and at the rim
    unsigned seed;
};

// Frame at time t (0 = start, 1 = end of the sequence).
Picture PaintEffectFrame(const EffectLook& look, float t, int size = 128);
