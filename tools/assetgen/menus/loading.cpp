// The loading picture "textures/intro.jpg", the bar "textures/blue.bmp" (a
// light picture the game tints blue) and the start dialog's 173 x 167 picture.
#include "generator.h"
#include "kit/paint.h"
#include "menus/menu_art.h"


namespace {
// Paints three pictures and writes each one once painted: a 1024 x 768 loading screen, a 64 x 16
// bar with a light vertical gradient, and the 173 x 167 dialog face.
void BuildLoading(const BuildContext& context)
{
    std::filesystem::path textures = context.outDir / "textures";
    Picture intro = Backdrop(1024, 768, 501);
    Title(intro, "ZENTARI KOLLO 2", 512, 300, 96, {255, 210, 40});
    Title(intro, "Loading...", 512, 640, 44, {255, 255, 255});
    WritePicture(intro, textures / "intro.jpg");

    Picture bar(64, 16);
    VerticalGradient(bar, {255, 255, 255}, {150, 150, 170});
    WritePicture(bar, textures / "blue.bmp");

    Picture dialog = Backdrop(173, 167, 502);
    PaintShape(dialog, Circle(86, 80, 38), {255, 200, 160});              // Kollo's face
    // A negative distance counts as inside, so the larger of the two distances keeps only the part
    // of the circle above y = 66. That circle spans y 32 to 116, so the cap paints over the face
    // from its top at 42 down to 66.
    PaintShape(dialog, [](float x, float y) { return std::max(Circle(86, 74, 42)(x, y), y - 66); }, {60, 140, 255});
    for (float ex : {72.0f, 100.0f}) {
        PaintShape(dialog, Circle(ex, 82, 9), {255, 255, 255});
        // Each pupil sits 2 pixels below its eye's centre.
        PaintShape(dialog, Circle(ex, 84, 4.5f), {40, 30, 60});
    }
    PaintShape(dialog, Segment(76, 102, 96, 102, 2.5f), {150, 60, 40});
    Title(dialog, "KOLLO 2", 86, 150, 26, {255, 210, 40});
    WritePicture(dialog, context.outDir / "start_dialog.bmp");
}

// Order 40 runs this before the menu generator at 50.
GeneratorRegistration loading{{"textures loading", 40, BuildLoading}};
} // namespace
