#pragma once
// Painted textures for the blocks, floors and pick-ups.
#include <string>

#include "kit/image.h"

Picture BrickWall(Rgba stone, Rgba mortar, unsigned seed);
Picture WoodenCrate(Rgba wood, unsigned seed);
Picture Clay(Rgba clay, Rgba paint, unsigned seed); // fired clay with painted bands
Picture MetalCrate(Rgba metal, Rgba stripe, unsigned seed);
Picture FloorTile(Rgba tile, Rgba grout, unsigned seed); // symmetric, so mirrored repeats join
Picture Marble(Rgba base, unsigned seed);
Picture Glossy(Rgba colour, unsigned seed);              // shaded with a highlight spot
// A badge: a disc of colour with a sign painted in the middle.
Picture Badge(Rgba background, Rgba ink, const std::string& sign, unsigned seed);
