// Floor meshes: the game draws the floor at scale (10, 1, 11.3) centred at
// (1020, -30, 1010), so a 216 x 194 slab whose top is at 0 covers the 30 x 30
// grid (cell edges -35..2065) with a margin. One texture repeat per cell.
#include "generator.h"
#include "meshes/prop.h"
#include "meshes/textures.h"


namespace {
Mesh FloorSlab()
{
    Mesh slab = Translated(MakeBox({216, 10, 194}), {0, -5, 0});
    // A cell is 7 x 6.19 slab units; tile edges fall on the cell edges (world -35).
    constexpr float cellX = 70.0f / 10, cellZ = 70.0f / 11.3f;
    return WithPlanarUv(slab, {1, 0, 0}, {0, 0, 1}, 1 / cellX, 1 / cellZ, (1020.0f + 35) / 70, (1010.0f + 35) / 70);
}

void BuildFloors(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "xfiles";
    struct Style {
        const char* mesh;
        const char* texture;
        Rgba tile, grout;
    };
    // Muted and a little dark: the bright characters and pick-ups must stand
    // out on every floor.
    const Style styles[] = {{"floor1.x", "floor1.jpg", {108, 150, 112}, {62, 92, 70}},
                            {"floor2.x", "floor2.jpg", {180, 164, 134}, {118, 102, 86}},
                            {"floor3.x", "floor3.jpg", {108, 132, 172}, {58, 70, 108}},
                            {"floor4.x", "floor4.jpg", {176, 128, 112}, {104, 66, 60}}};
    unsigned seed = 200;
    for (const Style& s : styles) {
        Prop p;
        int m = p.AddMaterial(s.texture, FloorTile(s.tile, s.grout, seed++));
        p.Add(FloorSlab(), m);
        p.Write(folder, s.mesh);
    }
}

GeneratorRegistration floors{{"xfiles floors", 30, BuildFloors}};
} // namespace
