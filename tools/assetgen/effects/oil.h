#pragma once
// The oil of the slow floor and the splashes it throws. The game draws both
// blended by their alpha with colour doubled and alpha taken four times, so
// they are painted dark with a quarter of full alpha where they should cover.
#include "kit/image.h"

// A black slick of fixed shape whose rainbow sheen drifts with t (0..1).
Picture PaintOilSlick(float t, int size, unsigned seed);
// Glossy drops flying out from the middle and thinning as t goes 0 to 1.
Picture PaintOilSplash(float t, int size, unsigned seed);
