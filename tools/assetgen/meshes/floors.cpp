// Floor meshes: the game draws the floor at scale (10, 1, 11.3) centred at
// (1020, -30, 1010), so a 210 x 186 slab whose top is at 0 covers the 30 x 30
// grid (x -30..2070, z -40..2060). One texture repeat per cell.
#include "generator.h"
#include "meshes/prop.h"
#include "meshes/textures.h"

namespace {
Mesh FloorSlab()
{
    Mesh slab = Translated(MakeBox({210, 10, 186}), {0, -5, 0});
    // 30 repeats each way on the top; the sides hardly show.
    return WithPlanarUv(slab, {1, 0, 0}, {0, 0, 1}, 30.0f / 210, 30.0f / 186, 15, 15);
}

void BuildFloors(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "xfiles";
    struct Style {
        const char* mesh;
        const char* texture;
        Rgba tile, grout;
    };
    const Style styles[] = {{"floor1.x", "floor1.jpg", {120, 200, 110}, {70, 130, 70}},
                            {"floor2.x", "floor2.jpg", {210, 190, 150}, {140, 120, 100}},
                            {"floor3.x", "floor3.jpg", {120, 160, 220}, {60, 80, 130}},
                            {"floor4.x", "floor4.jpg", {220, 140, 110}, {120, 70, 60}}};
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
