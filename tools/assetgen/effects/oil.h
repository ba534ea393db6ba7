#pragma once
// The oil of the slow floor and the splashes it throws, both blended by their
// alpha. The slick lies flat and is drawn with the texture operations left in
// force, the splash with colour doubled and alpha taken four times: each is
// painted with the alpha it should show, which holds either way.
#include "kit/image.h"

// A black slick of fixed shape whose rainbow sheen drifts with t (0..1).
Picture PaintOilSlick(float t, int size, unsigned seed);
// Glossy drops flying out from the middle and thinning as t goes 0 to 1.
Picture PaintOilSplash(float t, int size, unsigned seed);
