/*
 * Paints the shared menu art onto Picture objects. Backdrop layers a sky gradient, fractal clouds
 * and hills; MenuBackdrop darkens a Backdrop. Title draws centred outlined text, and Button draws
 * one state of a rounded button with its label. Title and Button open the bold DejaVu face on
 * every call, so that font file must exist whenever they run.
 */
#include "menus/menu_art.h"

#include <cmath>

#include "kit/paint.h"
#include "kit/typeface.h"


Picture Backdrop(int width, int height, unsigned seed)
{
    Picture p(width, height);
    VerticalGradient(p, {40, 90, 200}, {150, 210, 255});
    // Feature sizes scale with width against a 1024 reference, so narrower pictures get
    // proportionally smaller clouds and hills.
    float s = width / 1024.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float n = Fractal(x / (180.0f * s), y / (90.0f * s), seed, 5);
            // Noise below 0.5 leaves clear sky and reaches full cover at about 0.83. For example,
            // n = 0.7 gives cover 0.6, which mixes in 0.48 white.
            float cover = std::fmin(1.0f, std::fmax(0.0f, (n - 0.5f) * 3.0f));
            p.At(x, y) = Mix(p.At(x, y), {255, 255, 255}, cover * 0.8f);
        }
    // Rolling green hills along the bottom.
    for (int k = 0; k < 2; ++k)
        PaintShape(p, [&, k](float x, float y) {
            float top = height * (0.86f - 0.05f * k) + std::sin(x / (90.0f * s) + k * 2) * 18 * s;
            // The distance is negative below the wavy top line, so each hill fills from that line
            // down to the bottom.
            return top - y;
        }, k ? Rgba{60, 170, 70} : Rgba{90, 200, 80});
    return p;
}

Picture MenuBackdrop(int width, int height, unsigned seed)
{
    Picture p = Backdrop(width, height, seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.At(x, y) = Mix(p.At(x, y), {12, 18, 60}, 0.62f);
    return p;
}

void Title(Picture& picture, const std::string& text, float centreX, float baseline, float height, Rgba fill)
{
    Typeface face(DejaVuSansBold());
    // Subtracting half the text width centres the string on centreX.
    float x = centreX - face.TextWidth(text, height) / 2;
    // Thin enough to leave the holes of A, O and R open.
    float o = height / 40;
    // The dark fill, drawn at 25 offsets in a 5 x 5 grid, forms the outline. At height 96, o is
    // 2.4, so the outline reaches 4.8 pixels out.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            face.Draw(picture, text, x + dx * o, baseline + dy * o, height, {60, 20, 90});
    face.Draw(picture, text, x, baseline, height, fill);
}

Picture Button(const std::string& label, int width, int height, ButtonLook look)
{
    Picture p(width, height, {40, 70, 160});
    Rgba top{255, 170, 40}, bottom{230, 90, 20};
    // Hover lightens both gradient ends; Click darkens the top and lightens the bottom, reversing
    // the light.
    if (look == ButtonLook::Mouse || look == ButtonLook::MouseGlow)
        top = {255, 220, 80}, bottom = {250, 130, 30};
    if (look == ButtonLook::Click)
        top = {200, 80, 20}, bottom = {255, 160, 40};
    for (int y = 0; y < height; ++y) {
        Rgba c = Mix(top, bottom, static_cast<float>(y) / height);
        for (int x = 0; x < width; ++x)
            p.At(x, y) = c;
    }
    const Rgba edge{90, 30, 110};
    float r = height * 0.25f;
    PaintOutline(p, Box(1, 1, width - 1, height - 1, r), edge, height * 0.1f);
    if (look == ButtonLook::MouseGlow)
        PaintOutline(p, Box(4, 4, width - 4, height - 4, r), {255, 255, 200}, height * 0.06f);
    // Buttons draw opaque over any picture: the corners outside the rounded
    // edge take the edge's colour, so every button reads as one framed shape.
    PaintShape(p, [&](float x, float y) { return -Box(0, 0, width, height, r)(x, y); }, edge);
    Typeface face(DejaVuSansBold());
    float textHeight = height * 0.62f;
    float shift = look == ButtonLook::Click ? height * 0.04f : 0.0f;
    float x = (width - face.TextWidth(label, textHeight)) / 2 + shift;
    // For height 64, the text is 39.68 high and the baseline sits at 32 + 14.28, about 46.3. Click
    // moves both the text and the baseline by 2.56.
    float baseline = height * 0.5f + textHeight * 0.36f + shift;
    // The shadow goes first, 2 pixels down and right, so the white label is painted over it.
    face.Draw(p, label, x + 2, baseline + 2, textHeight, {110, 40, 20});
    face.Draw(p, label, x, baseline, textHeight, {255, 255, 255});
    return p;
}
