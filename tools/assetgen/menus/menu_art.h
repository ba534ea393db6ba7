#pragma once
// Shared look of the menu pictures: the sky backdrop, titles with outlines and
// the candy-coloured buttons.
#include <string>

#include "kit/image.h"

enum class ButtonLook { Free, Mouse, MouseGlow, Click };

Picture Backdrop(int width, int height, unsigned seed);
// The evening sky under the menus' own screens: dark enough that their pale
// text reads on every part of it.
Picture MenuBackdrop(int width, int height, unsigned seed);
void Title(Picture& picture, const std::string& text, float centreX, float baseline, float height, Rgba fill);
Picture Button(const std::string& label, int width, int height, ButtonLook look);
