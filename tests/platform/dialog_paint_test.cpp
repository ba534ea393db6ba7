// The dialogs drawn by SDL's software renderer into memory: what the player
// sees, checked at known pixels and saved as SCREENSHOT_DIR/dialog_*.png.
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>

#include "platform/dialog_painter.h"
#include "platform/image_decode.h"
#include "platform/image_encode.h"

using namespace kollo2;

namespace {
using Pixel = std::array<int, 3>;

// A copy of the painted surface as packed RGBA rows of width * 4 bytes.
struct Drawing {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Pixel At(int x, int y) const
    {
        // x and y must lie inside the drawing.
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle darker than the button face.
    int DarkPixels(const DialogRect& rect) const
    {
        int count = 0;
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x)
                count += At(x, y)[0] < 100;
        return count;
    }
};

// Paints state into a memory surface with SDL's software renderer, copies the pixels out and saves
// them as a PNG named after name.
Drawing Paint(const DialogState& state, const std::string& name)
{
    DialogRect client = ClientRect(state.Template());
    // On a little-endian machine ABGR8888 lays each pixel out in memory as R, G, B, A, the order
    // Drawing and WritePng read.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, client.width, client.height, 32, SDL_PIXELFORMAT_ABGR8888),
        SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    Drawing drawing;
    // Without a renderer the SDL error is recorded and an empty drawing returned.
    if (!renderer) {
        ADD_FAILURE() << SDL_GetError();
        return drawing;
    }
    {
        // The painter lives only in this block, so it is gone before the surface is presented and
        // read.
        DialogPainter painter(renderer.get(), state.Template(), DataFolder(DATA_DIR));
        painter.Paint(state);
    }
    SDL_RenderPresent(renderer.get());
    drawing.width = client.width;
    drawing.height = client.height;
    // Rows are copied by pitch, which can exceed width * 4, so any row padding is left out.
    for (int y = 0; y < client.height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        drawing.rgba.insert(drawing.rgba.end(), row, row + client.width * 4);
    }
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(WritePng(std::string(SCREENSHOT_DIR) + "/dialog_" + name + ".png", drawing.width, drawing.height, 4,
                         drawing.rgba.data()));
    return drawing;
}

// Pixel rectangle of the control with this id; records a failure and returns an empty rectangle if
// no control has it.
DialogRect RectOf(const DialogTemplate& dialog, int id)
{
    for (const DialogControl& control : dialog.controls)
        if (control.id == id)
            return ControlRect(dialog, control);
    ADD_FAILURE() << "no control " << id;
    return {};
}

// The button face grey and the bevel colours seen at button corners.
const Pixel Face{212, 212, 212}, Black{0, 0, 0}, White{255, 255, 255};

TEST(DialogPaint, TheStartDialogShowsItsPictureAndFourLabelledButtons)
{
    DialogState state(StartDialogTemplate());
    Drawing drawing = Paint(state, "start");
    ASSERT_EQ(drawing.width, 282);

    Image picture;
    ASSERT_TRUE(DecodeImage(std::string(DATA_DIR) + "/start_dialog.bmp", picture));
    // Three bitmap pixels must appear unchanged at the same coordinates, so the picture is drawn
    // at the client origin without scaling.
    for (auto [x, y] : {std::pair{5, 5}, std::pair{86, 80}, std::pair{172, 166}}) {
        const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
        EXPECT_EQ(drawing.At(x, y), (Pixel{p[0], p[1], p[2]})) << "picture pixel " << x << "," << y;
    }
    EXPECT_EQ(drawing.At(175, 100), Face) << "between the picture and the buttons";

    DialogRect play = RectOf(StartDialogTemplate(), IDOK);
    DialogRect exit = RectOf(StartDialogTemplate(), IDCANCEL);
    // The default button's top-left pixel is its black frame; other buttons start with a white
    // highlight and end with a dark grey shadow at the bottom right.
    EXPECT_EQ(drawing.At(play.x, play.y), Black) << "the default button is framed";
    EXPECT_EQ(drawing.At(exit.x, exit.y), White) << "other buttons are raised";
    EXPECT_EQ(drawing.At(exit.x + exit.width - 1, exit.y + exit.height - 1), (Pixel{64, 64, 64}));
    for (int id : {IDOK, IDCANCEL, SetupButton, MoreGamesButton}) {
        DialogRect rect = RectOf(StartDialogTemplate(), id);
        // The middle of the button, clear of its bevel and focus dots.
        DialogRect label{rect.x + 6, rect.y + 6, rect.width - 12, rect.height - 12};
        EXPECT_GT(drawing.DarkPixels(label), 20) << "label of button " << id;
    }
    DialogRect moreGames = RectOf(StartDialogTemplate(), MoreGamesButton);
    // A strip 3 pixels wide just inside the left edge must hold no dark pixel, so the label stops
    // short of the edge.
    EXPECT_EQ(drawing.DarkPixels({moreGames.x + 2, moreGames.y + 2, 3, moreGames.height - 4}), 0)
        << "\"MORE GAMES\" fits inside its button";
}

TEST(DialogPaint, TheSetupDialogShowsTheCheckedResolutionAndTheFocus)
{
    DialogState state(SetupDialogTemplate());
    // With Radio1024 checked, BackTab from OK lands in the group at that button.
    state.CheckRadio(Radio1024);
    state.Key(DialogKey::BackTab); // focus on the group, at its checked button
    Drawing drawing = Paint(state, "setup");

    auto dotCentre = [&](int id) {
        DialogRect rect = RectOf(SetupDialogTemplate(), id);
        // Samples 5 pixels in from the left, halfway down the 12-pixel circle centred on the row;
        // checked shows black, unchecked white.
        return drawing.At(rect.x + 5, rect.y + (rect.height - 12) / 2 + 5); // the 12-pixel circle's middle
    };
    EXPECT_EQ(dotCentre(Radio1024), Black);
    EXPECT_EQ(dotCentre(Radio640), White);
    EXPECT_EQ(dotCentre(Radio800), White);
    for (int id : {Radio640, Radio800, Radio1024, IDOK, IDCANCEL}) {
        DialogRect rect = RectOf(SetupDialogTemplate(), id);
        // Skips the 14 pixels at the left, where a radio circle sits, so the count is of label
        // text.
        EXPECT_GT(drawing.DarkPixels({rect.x + 14, rect.y, rect.width - 14, rect.height}), 10) << "text of " << id;
    }
    // The OK button stays framed as the default while a radio button has the focus.
    DialogRect ok = RectOf(SetupDialogTemplate(), IDOK);
    EXPECT_EQ(drawing.At(ok.x, ok.y), Black);
}
} // namespace
