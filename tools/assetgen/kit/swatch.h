#pragma once
// Painted material swatches for characters and props: the models are drawn
// with their texture's colour only, so each swatch carries its own soft top
// light and darker underside (v runs from the top of a part to its bottom).
#include "kit/image.h"

Picture ShadedSwatch(Rgba colour, unsigned seed, int size = 64, float noise = 0.06f);
// The same with stripes across v, for suits, wings and warning paint.
Picture StripedSwatch(Rgba colour, Rgba stripe, int stripes, unsigned seed, int size = 64);
// Spots on a shaded base, for monster hides.
Picture SpottedSwatch(Rgba colour, Rgba spot, unsigned seed, int size = 64);
