/*
 * Draws a dialog from its template and live state with SDL's 2D renderer. The constructor turns
 * the font's coverage sheet into a white, alpha-blended texture and loads the picture control's
 * bitmap. Paint fills the client area, draws pictures, then draws each push button, radio button
 * and group box in template order through the Fill, Frame, DottedFrame and Text helpers. Control
 * rectangles come from ControlRect and ClientRect, the same ones DialogState hit-tests against.
 */
#include "platform/dialog_painter.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/image_decode.h"

namespace kollo2 {

namespace {
// The face colour, reused for a pressed radio button's inside and for the patch behind a group box
// caption.
constexpr Uint8 FaceGrey = 212;
// Pixel offsets inside a push button: the bevel is two pixels, the focus
// rectangle sits inside it.
constexpr int FocusInset = 4;
constexpr int RadioSize = 12;

// The vector holds four bytes per pixel, hence a pitch of width times four.
SDL_Texture* CreateTexture(SDL_Renderer* renderer, int width, int height, const std::vector<uint8_t>& rgba)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture)
        SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    return texture;
}
} // namespace

DialogPainter::DialogPainter(SDL_Renderer* renderer, const DialogTemplate& dialog, const DataFolder& data)
    : renderer_(renderer)
{
    // When the font cannot be loaded glyphs_ stays null and Text returns without drawing, so
    // controls still appear without labels.
    if (font_.Load(DialogFontFile, DialogFontPixels(dialog.fontPoints))) {
        // White glyphs whose alpha is the coverage, tinted when drawn.
        std::vector<uint8_t> rgba;
        // Each coverage byte becomes one pixel, so the vector ends four times the sheet's length.
        for (uint8_t coverage : font_.Coverage())
            rgba.insert(rgba.end(), {255, 255, 255, coverage});
        glyphs_ = CreateTexture(renderer_, font_.SheetWidth(), font_.SheetHeight(), rgba);
        SDL_SetTextureBlendMode(glyphs_, SDL_BLENDMODE_BLEND);
    } else {
        std::fprintf(stderr, "the dialog font %s cannot be read; the dialogs show no text\n", DialogFontFile);
    }
    for (const DialogControl& control : dialog.controls) {
        Image image;
        // The control's text is the bitmap's file name, resolved inside the game data folder.
        if (control.kind == ControlKind::Picture && DecodeImage(data.Path(control.text), image)) {
            picture_ = CreateTexture(renderer_, image.width, image.height, image.rgba);
            pictureWidth_ = image.width;
            pictureHeight_ = image.height;
        }
    }
}

DialogPainter::~DialogPainter()
{
    if (glyphs_)
        SDL_DestroyTexture(glyphs_);
    if (picture_)
        SDL_DestroyTexture(picture_);
}

void DialogPainter::Fill(const DialogRect& rect, Colour colour)
{
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 255);
    SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRect(renderer_, &area);
}

void DialogPainter::Frame(const DialogRect& rect, Colour topLeft, Colour bottomRight)
{
    // right and bottom are the last pixel rows and columns inside the rectangle.
    int right = rect.x + rect.width - 1, bottom = rect.y + rect.height - 1;
    SDL_SetRenderDrawColor(renderer_, topLeft.r, topLeft.g, topLeft.b, 255);
    SDL_RenderDrawLine(renderer_, rect.x, rect.y, right - 1, rect.y);
    SDL_RenderDrawLine(renderer_, rect.x, rect.y, rect.x, bottom - 1);
    SDL_SetRenderDrawColor(renderer_, bottomRight.r, bottomRight.g, bottomRight.b, 255);
    SDL_RenderDrawLine(renderer_, rect.x, bottom, right, bottom);
    SDL_RenderDrawLine(renderer_, right, rect.y, right, bottom);
}

void DialogPainter::DottedFrame(const DialogRect& rect)
{
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    int right = rect.x + rect.width - 1, bottom = rect.y + rect.height - 1;
    // Every other pixel, starting on the corners.
    for (int x = rect.x; x <= right; x += 2) {
        SDL_RenderDrawPoint(renderer_, x, rect.y);
        SDL_RenderDrawPoint(renderer_, x, bottom);
    }
    for (int y = rect.y; y <= bottom; y += 2) {
        SDL_RenderDrawPoint(renderer_, rect.x, y);
        SDL_RenderDrawPoint(renderer_, right, y);
    }
}

int DialogPainter::Text(const std::string& text, int x, int y, Colour colour)
{
    if (!glyphs_)
        return 0;
    SDL_SetTextureColorMod(glyphs_, colour.r, colour.g, colour.b);
    float pen = static_cast<float>(x);
    // y is the top of the line; adding the ascent gives the baseline that glyph offsets are
    // measured from.
    float baseline = static_cast<float>(y) + font_.Ascent();
    for (char c : text) {
        const DialogGlyph* glyph = font_.Glyph(c);
        if (!glyph)
            continue;
        SDL_Rect source{glyph->left, glyph->top, glyph->right - glyph->left, glyph->bottom - glyph->top};
        // offsetY is negative for ink above the baseline, so the cell lands above the pen.
        SDL_Rect target{static_cast<int>(std::lround(pen + glyph->offsetX)),
                        static_cast<int>(std::lround(baseline + glyph->offsetY)), source.w, source.h};
        SDL_RenderCopy(renderer_, glyphs_, &source, &target);
        pen += glyph->advance;
    }
    // The width is the pen's travel, the sum of advances, not the ink's extent.
    return static_cast<int>(std::lround(pen)) - x;
}

void DialogPainter::PushButton(const DialogState& state, int index, const DialogRect& rect)
{
    const Colour black{0, 0, 0}, white{255, 255, 255}, light{FaceGrey, FaceGrey, FaceGrey},
        shadow{128, 128, 128}, darkShadow{64, 64, 64};
    bool pushed = state.ShownPressed(index);
    DialogRect bevel = rect;
    // The default button gets a one-pixel black outer frame, and its bevel moves one pixel in on
    // each side.
    if (state.DefaultButton() == index) {
        Frame(bevel, black, black);
        bevel = {bevel.x + 1, bevel.y + 1, bevel.width - 2, bevel.height - 2};
    }
    // A held button shows one flat grey frame and its label moves one pixel down and right.
    if (pushed) {
        Frame(bevel, shadow, shadow);
    } else {
        // Raised look: white and dark grey outside, face grey and grey one pixel inside.
        Frame(bevel, white, darkShadow);
        Frame({bevel.x + 1, bevel.y + 1, bevel.width - 2, bevel.height - 2}, light, shadow);
    }
    const std::string& label = state.Template().controls[index].text;
    int shift = pushed ? 1 : 0;
    // Centred with integer division, e.g. a 75 pixel button and a 33 pixel label puts the text 21
    // pixels in.
    int textX = rect.x + (rect.width - static_cast<int>(font_.TextWidth(label))) / 2 + shift;
    int textY = rect.y + (rect.height - static_cast<int>(font_.LineHeight())) / 2 + shift;
    Text(label, textX, textY, black);
    // The focus rectangle is measured from the control's edge, not from the bevel.
    if (state.Focused() == index)
        DottedFrame({rect.x + FocusInset, rect.y + FocusInset, rect.width - 2 * FocusInset,
                     rect.height - 2 * FocusInset});
}

void DialogPainter::RadioButton(const DialogState& state, int index, const DialogRect& rect)
{
    const DialogControl& control = state.Template().controls[index];
    // Centres the 12 pixel circle on the control's height.
    int top = rect.y + (rect.height - RadioSize) / 2;
    // A centre of 5.5 puts pixel centres symmetrically about it, from -5.5 to 5.5.
    float centre = (RadioSize - 1) / 2.0f;
    // A sunken ring: dark on the upper left, light on the lower right, white inside.
    for (int py = 0; py < RadioSize; ++py) {
        for (int px = 0; px < RadioSize; ++px) {
            float dx = px - centre, dy = py - centre;
            float distance = std::sqrt(dx * dx + dy * dy);
            if (distance > RadioSize / 2.0f)
                continue;
            // Upper left means above the diagonal through the centre.
            bool upperLeft = dx + dy < 0;
            // The outer one-pixel ring is grey or white, the next ring dark grey or face grey, and
            // the inside is white, or face grey while held down.
            Uint8 grey = distance > RadioSize / 2.0f - 1   ? (upperLeft ? 128 : 255)
                         : distance > RadioSize / 2.0f - 2 ? (upperLeft ? 64 : FaceGrey)
                         : state.ShownPressed(index)       ? FaceGrey
                                                           : 255;
            // A checked button gets a black dot of radius 2.2 drawn over the rings' colours.
            if (state.IsChecked(control.id) && distance < 2.2f)
                grey = 0;
            SDL_SetRenderDrawColor(renderer_, grey, grey, grey, 255);
            SDL_RenderDrawPoint(renderer_, rect.x + px, top + py);
        }
    }
    int textX = rect.x + RadioSize + 4;
    int textY = rect.y + (rect.height - static_cast<int>(font_.LineHeight())) / 2;
    int width = Text(control.text, textX, textY, {0, 0, 0});
    // The focus rectangle surrounds only the label: two pixels wider on each side and one pixel
    // taller above and below.
    if (state.Focused() == index)
        DottedFrame({textX - 2, textY - 1, width + 4, static_cast<int>(font_.LineHeight()) + 2});
}

void DialogPainter::GroupBox(const DialogControl& control, const DialogRect& rect)
{
    // An etched frame whose top edge runs through the middle of the caption.
    int lineHeight = static_cast<int>(font_.LineHeight());
    // The frame starts half a line down so its top edge runs through the caption's middle.
    DialogRect frame{rect.x, rect.y + lineHeight / 2, rect.width, rect.height - lineHeight / 2};
    const Colour white{255, 255, 255}, shadow{128, 128, 128};
    // The white frame sits one pixel down and right; the grey one drawn after it covers all but
    // its outer edges, giving the etched look.
    Frame({frame.x + 1, frame.y + 1, frame.width - 1, frame.height - 1}, white, white);
    Frame({frame.x, frame.y, frame.width - 1, frame.height - 1}, shadow, shadow);
    int textWidth = static_cast<int>(font_.TextWidth(control.text));
    // Face grey over the frame line behind the caption, two pixels wider than the text on each
    // side.
    Fill({rect.x + 6, rect.y, textWidth + 4, lineHeight}, {FaceGrey, FaceGrey, FaceGrey});
    Text(control.text, rect.x + 8, rect.y, {0, 0, 0});
}

void DialogPainter::Picture(const DialogRect& rect)
{
    // A picture control keeps its bitmap's own size.
    if (!picture_)
        return;
    // The target takes the bitmap's own size, not the control's.
    SDL_Rect target{rect.x, rect.y, pictureWidth_, pictureHeight_};
    SDL_RenderCopy(renderer_, picture_, nullptr, &target);
}

void DialogPainter::Paint(const DialogState& state)
{
    const DialogTemplate& dialog = state.Template();
    Fill(ClientRect(dialog), {FaceGrey, FaceGrey, FaceGrey});
    // Pictures first: a bitmap larger than its control must not cover the buttons.
    for (const DialogControl& control : dialog.controls)
        if (control.kind == ControlKind::Picture)
            Picture(ControlRect(dialog, control));
    for (int i = 0; i < static_cast<int>(dialog.controls.size()); ++i) {
        const DialogControl& control = dialog.controls[i];
        DialogRect rect = ControlRect(dialog, control);
        switch (control.kind) {
        case ControlKind::DefaultPushButton:
        case ControlKind::PushButton: PushButton(state, i, rect); break;
        case ControlKind::RadioButton: RadioButton(state, i, rect); break;
        case ControlKind::GroupBox: GroupBox(control, rect); break;
        // Already drawn in the first pass.
        case ControlKind::Picture: break;
        }
    }
}

} // namespace kollo2
