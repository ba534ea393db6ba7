#pragma once
// Procedural painting: value noise, gradients and anti-aliased shapes given as
// signed distances (negative inside), which keeps every shape one small lambda.
#include <functional>

#include "kit/image.h"

// Deterministic value noise in 0..1; period-free, seed picks the pattern.
float Noise(float x, float y, unsigned seed);
// Sum of octaves of Noise, normalised to 0..1.
float Fractal(float x, float y, unsigned seed, int octaves = 4);
// Same as Noise but wraps every `period` units, so tiles repeat seamlessly.
float TiledNoise(float x, float y, int period, unsigned seed);
float TiledFractal(float x, float y, int period, unsigned seed, int octaves = 4);

using Distance = std::function<float(float x, float y)>;

void Fill(Picture& picture, const Rgba& colour);
void VerticalGradient(Picture& picture, const Rgba& top, const Rgba& bottom);
// Paints colour where distance < 0, with a one-pixel soft edge (softness widens it).
void PaintShape(Picture& picture, const Distance& shape, const Rgba& colour, float softness = 1.0f);
// Paints an outline band of the given width around the shape's edge.
void PaintOutline(Picture& picture, const Distance& shape, const Rgba& colour, float width);
// Additive glow: colour * falloff(distance from centre / radius)^power.
void PaintGlow(Picture& picture, float cx, float cy, float radius, const Rgba& colour, float power = 2.0f);
// Darkens or lightens every pixel by noise: factor in 1 +- amount.
void Mottle(Picture& picture, float scale, float amount, unsigned seed);
// Same, but the noise wraps across the picture edges (for tiling textures).
void MottleTiled(Picture& picture, int cells, float amount, unsigned seed);

// Shape helpers (pixel units).
Distance Circle(float cx, float cy, float r);
Distance Box(float x0, float y0, float x1, float y1, float radius = 0.0f);
Distance Segment(float x0, float y0, float x1, float y1, float halfWidth);
Distance Ring(float cx, float cy, float r, float halfWidth);
Distance Star(float cx, float cy, float outer, float inner, int points, float turn = 0.0f);
Distance Union(Distance a, Distance b);
