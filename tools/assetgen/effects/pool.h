#pragma once
// The pool that fills a whole cell: deep water inside a raised stone kerb, so
// it reads as something nobody crosses rather than a glow to walk through.
#include "kit/image.h"

// Frame at phase t (0..1, where 1 joins back to 0): ripples spread from the
// middle and the light on the water drifts.
Picture PaintPool(float t, int size, unsigned seed);
