#pragma once
// Draws an open dialog on an SDL renderer in the classic desktop look: grey
// face, bevelled push buttons, the default button framed, a dotted focus
// rectangle, an etched group box and round radio buttons.
#include <SDL.h>

#include "platform/data_folder.h"
#include "platform/dialog_font.h"
#include "platform/dialog_state.h"

namespace kollo2 {

class DialogPainter {
public:
    // Loads the dialog's font and its pictures (files of the game data folder);
    // what is missing is left out of the drawing.
    DialogPainter(SDL_Renderer* renderer, const DialogTemplate& dialog, const DataFolder& data);
    ~DialogPainter();
    DialogPainter(const DialogPainter&) = delete;
    DialogPainter& operator=(const DialogPainter&) = delete;

    void Paint(const DialogState& state);

private:
    struct Colour {
        Uint8 r, g, b;
    };
    void Fill(const DialogRect& rect, Colour colour);
    void Frame(const DialogRect& rect, Colour topLeft, Colour bottomRight);
    void DottedFrame(const DialogRect& rect);
    // Text from (x, top of line); returns the width drawn.
    int Text(const std::string& text, int x, int y, Colour colour);

    void PushButton(const DialogState& state, int index, const DialogRect& rect);
    void RadioButton(const DialogState& state, int index, const DialogRect& rect);
    void GroupBox(const DialogControl& control, const DialogRect& rect);
    void Picture(const DialogRect& rect);

    SDL_Renderer* renderer_;
    DialogFont font_;
    SDL_Texture* glyphs_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    int pictureWidth_ = 0, pictureHeight_ = 0;
};

} // namespace kollo2
