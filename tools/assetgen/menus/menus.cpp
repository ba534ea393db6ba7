// The ".int" image lists of the menus and their pictures, in the "int" folder.
// Buttons are opaque JPEG; widgets drawn translucently (frames, boxes, knob,
// rail, pointer) are TGA with alpha.
#include <fstream>
#include <string>
#include <vector>

#include "generator.h"
#include "kit/paint.h"
#include "menus/menu_art.h"


namespace {
// Holds the image names the list file gives for each button state, one vector per state.
struct ImageList {
    std::vector<std::string> free, mouse, click;
};

// Writes each state keyword on its own line, followed by its image names, in the order onFree,
// onMouse, onClick.
void WriteList(const std::filesystem::path& folder, const std::string& name, const ImageList& list)
{
    std::ofstream out(folder / name);
    auto section = [&](const char* keyword, const std::vector<std::string>& images) {
        out << keyword << '\n';
        for (const std::string& image : images)
            out << image << '\n';
    };
    section("onFree", list.free);
    section("onMouse", list.mouse);
    section("onClick", list.click);
}

// A single picture for every state.
void Still(const std::filesystem::path& folder, const std::string& base, const Picture& picture, const char* ext)
{
    std::string image = base + ext;
    WritePicture(picture, folder / image);
    // The same picture serves all three states, so the widget never changes look under the mouse.
    WriteList(folder, base + ".int", {{image}, {image}, {image}});
}

void MakeButton(const std::filesystem::path& folder, const std::string& base, const std::string& label, int width)
{
    // Every button is 64 high; only the width varies.
    const int height = 64;
    WritePicture(Button(label, width, height, ButtonLook::Free), folder / (base + "_free.jpg"));
    WritePicture(Button(label, width, height, ButtonLook::Mouse), folder / (base + "_mouse0.jpg"));
    WritePicture(Button(label, width, height, ButtonLook::MouseGlow), folder / (base + "_mouse1.jpg"));
    WritePicture(Button(label, width, height, ButtonLook::Click), folder / (base + "_click.jpg"));
    // The mouse state lists two pictures, the plain hover and the glowing one, while free and
    // click have one each.
    WriteList(folder, base + ".int",
              {{base + "_free.jpg"}, {base + "_mouse0.jpg", base + "_mouse1.jpg"}, {base + "_click.jpg"}});
}

// Paints a full 1024 x 768 backdrop with a large centred title and, when one is given, a smaller
// white subtitle below it.
Picture Screen(const std::string& title, const std::string& subtitle, unsigned seed, Rgba colour)
{
    Picture p = Backdrop(1024, 768, seed);
    Title(p, title, 512, 330, 110, colour);
    if (!subtitle.empty())
        Title(p, subtitle, 512, 430, 48, {255, 255, 255});
    return p;
}

Picture Frame(int width, int height, Rgba fill, Rgba edge)
{
    // The picture starts fully transparent, so only the rounded box and its edge show. The corner
    // radius is 30% of the height, which is 19.2 for a 64-high frame.
    Picture p(width, height, {0, 0, 0, 0});
    PaintShape(p, Box(2, 2, width - 2, height - 2, height * 0.3f), fill);
    PaintOutline(p, Box(3, 3, width - 3, height - 3, height * 0.3f), edge, 4);
    return p;
}

Picture Tick(bool checked, bool round)
{
    Picture p(64, 64, {0, 0, 0, 0});
    // Round pictures use a circle and square ones a box with radius 10; the same shape gives both
    // the translucent fill and the outline.
    Distance shape = round ? Circle(32, 32, 26) : Box(6, 6, 58, 58, 10);
    PaintShape(p, shape, {255, 255, 255, 220});
    PaintOutline(p, shape, {90, 30, 110}, 5);
    if (checked && round)
        PaintShape(p, Circle(32, 32, 13), {240, 100, 20});
    if (checked && !round) {
        // Two strokes meeting at (28, 46) form the check mark.
        PaintShape(p, Segment(16, 32, 28, 46, 5), {240, 100, 20});
        PaintShape(p, Segment(28, 46, 50, 16, 5), {240, 100, 20});
    }
    return p;
}

Picture Pointer()
{
    // Hot spot at the top-left corner, as the game places the picture there.
    Picture p(64, 64, {0, 0, 0, 0});
    Distance arrow = [](float x, float y) {
        // A triangle from the tip at (2, 2) with a short tail.
        float a = Segment(2, 2, 44, 30, 0)(x, y), b = Segment(2, 2, 18, 48, 0)(x, y);
        // a and b are the distances to the two long sides from the tip. The three linear side
        // tests give the sign, -1 inside, so the arrow is negative inside like the other shapes.
        float inside = (x * 28 - y * 42 < 0 && y * 16 - x * 46 < 0 && (x - 44) * 18 + (y - 30) * 16 < 0) ? -1.0f : 1.0f;
        return inside * std::min(a, b);
    };
    Distance tail = Segment(20, 24, 40, 56, 5);
    PaintShape(p, Union(arrow, tail), {90, 30, 110}, 1.0f);
    // Adding 3 shrinks the union by 3 units, so the yellow fill leaves a dark rim about 3 wide
    // from the shape painted just before.
    PaintShape(p, [&](float x, float y) { return Union(arrow, tail)(x, y) + 3; }, {255, 220, 60});
    return p;
}

void BuildMenus(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "int";
    std::filesystem::create_directories(folder);
    // Uses the darker menu backdrop with the game title near the top.
    Picture main = MenuBackdrop(1024, 768, 401);
    Title(main, "ZENTARI KOLLO 2", 512, 120, 84, {255, 210, 40});
    Still(folder, "main_background", main, ".jpg");
    // Dialog panels draw opaque: the frame runs along the picture's edges.
    Picture panel(512, 300);
    VerticalGradient(panel, {70, 110, 220}, {30, 50, 140});
    // The panel is opaque: the gold frame sits 3 pixels in from every edge, and a thinner dark
    // line sits 12 in.
    PaintOutline(panel, Box(3, 3, 509, 297, 3), {255, 210, 60}, 6);
    PaintOutline(panel, Box(12, 12, 500, 288, 10), {90, 30, 110}, 3);
    Still(folder, "main_background2", panel, ".jpg");
    Still(folder, "level_complete", Screen("LEVEL COMPLETE", "Well done, Kollo!", 402, {120, 255, 120}), ".jpg");
    Still(folder, "gameover", Screen("GAME OVER", "The monsters won this time", 403, {255, 90, 80}), ".jpg");
    Still(folder, "youwin", Screen("YOU WIN!", "All forty levels completed", 404, {255, 220, 60}), ".jpg");

    // Full-size buttons are 512 wide; BACK, PREV and NEXT are 256.
    const struct {
        const char* name;
        const char* label;
        int width;
    } buttons[] = {{"continue", "CONTINUE", 512}, {"newgame", "NEW GAME", 512}, {"load", "LOAD GAME", 512},
                   {"options", "OPTIONS", 512},   {"top10", "TOP 10", 512},     {"help", "HELP", 512},
                   {"exit", "EXIT", 512},         {"ok", "OK", 512},            {"cancel", "CANCEL", 512},
                   {"save", "SAVE GAME", 512},    {"back", "BACK", 256},        {"prev", "PREV", 256},
                   {"next", "NEXT", 256}};
    for (const auto& b : buttons)
        MakeButton(folder, b.name, b.label, b.width);

    Still(folder, "ramka1", Frame(512, 64, {20, 30, 90, 150}, {255, 210, 60}), ".tga");
    Still(folder, "ramka2", Frame(256, 64, {90, 20, 60, 150}, {255, 210, 60}), ".tga");
    Still(folder, "check_full", Tick(true, false), ".tga");
    Still(folder, "check_free", Tick(false, false), ".tga");
    Still(folder, "radio_full", Tick(true, true), ".tga");
    Still(folder, "radio_free", Tick(false, true), ".tga");
    {
        Picture knob(32, 64, {0, 0, 0, 0});
        PaintShape(knob, Box(3, 3, 29, 61, 10), {255, 200, 50});
        PaintOutline(knob, Box(3, 3, 29, 61, 10), {90, 30, 110}, 4);
        Picture knobLit = knob;
        // Only the lit copy is mottled and highlighted; knob stays plain because it was copied
        // first.
        Mottle(knobLit, 4, 0.0f, 1);
        PaintShape(knobLit, Box(10, 12, 22, 52, 5), {255, 255, 220, 200});
        WritePicture(knob, folder / "pimpochka.tga");
        WritePicture(knobLit, folder / "pimpochka_mouse.tga");
        // Hover and click both show the lit knob.
        WriteList(folder, "pimpochka.int", {{"pimpochka.tga"}, {"pimpochka_mouse.tga"}, {"pimpochka_mouse.tga"}});
    }
    {
        Picture rail(256, 16, {0, 0, 0, 0});
        PaintShape(rail, Box(2, 3, 254, 13, 5), {30, 30, 80, 200});
        PaintOutline(rail, Box(2, 3, 254, 13, 5), {255, 210, 60}, 2);
        Still(folder, "slider", rail, ".tga");
    }
    Still(folder, "arrow", Pointer(), ".tga");
}

// Order 50 runs after the loading generator at 40.
GeneratorRegistration menus{{"int menus", 50, BuildMenus}};
} // namespace
