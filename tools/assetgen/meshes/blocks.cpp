// Block meshes for the 70-unit grid cells. A block stands on its cell at y = 0
// (the cell position) over the floor whose top is at y = -30, so blocks reach
// down to -30; they are drawn at scale 1 unless a catalogue says otherwise.
// Every triangle is paid for on every frame by a software rasteriser, a
// level holds hundreds of blocks, and the play camera sees them from afar:
// round shapes get no more sides than their outline needs at that distance
// and leave out their faces resting on the floor or on another part.

#include "generator.h"
#include "meshes/prop.h"
#include "meshes/textures.h"


namespace {
constexpr float kFloor = -30;
constexpr float kWallHeight = 56;

Mesh StandingBox(V3 size) { return Translated(MakeBox(size), {0, kFloor + size.y / 2, 0}); }

// Unbreakable wall: a full cell of stone under a steel cap with warning stripes.
void WriteWall(const std::filesystem::path& folder, const std::string& name, const Picture& bricks, unsigned capSeed)
{
    Prop p;
    int stone = p.AddMaterial(name + ".jpg", bricks);
    int cap = p.AddMaterial(name + "_cap.jpg", MetalCrate({150, 160, 175}, {250, 200, 40}, capSeed));
    p.Add(StandingBox({70, kWallHeight, 70}), stone);
    p.Add(Translated(MakeBox({72, 6, 72}), {0, kFloor + kWallHeight + 3, 0}), cap);
    p.Write(folder, name + ".x");
}

void BuildBlocks(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "xfiles";
    // Walls stand lower than the hero's head, so the slanted camera still sees
    // the hero in the lane behind one.
    // What never breaks wears a steel cap with warning stripes; what a blast
    // breaks is wood or clay, one look per world, so the two never mix up.
    WriteWall(folder, "wall1", BrickWall({200, 150, 110}, {90, 70, 60}, 101), 102); // sandstone
    WriteWall(folder, "wall2", BrickWall({130, 150, 200}, {60, 60, 90}, 103), 114);  // blue-grey stone
    WriteWall(folder, "wall3", BrickWall({105, 80, 90}, {40, 30, 35}, 115), 116);    // dark basalt
    {   // Breakable wooden crate.
        Prop p;
        int wood = p.AddMaterial("crate1.jpg", WoodenCrate({220, 160, 80}, 104));
        p.Add(StandingBox({60, 60, 60}), wood);
        p.Write(folder, "crate1.x");
    }
    {   // Breakable crate of golden pine planks, bright on dark floors.
        Prop p;
        int wood = p.AddMaterial("crate2.jpg", WoodenCrate({250, 205, 110}, 105));
        p.Add(StandingBox({62, 62, 62}), wood);
        p.Write(folder, "crate2.x");
    }
    {   // Pillar: a fluted column on a square foot.
        Prop p;
        // A mid-tone stone keeps its veins under a blast's light instead of going flat white.
        int marble = p.AddMaterial("pillar1.jpg", Marble({195, 185, 170}, 106));
        p.Add(StandingBox({64, 12, 64}), marble);
        p.Add(Translated(MakeLathe({{24, 0}, {20, 6}, {19, 80}, {26, 88}, {26, 94}, {0, 94}}, 12),
                         {0, kFloor + 12, 0}),
              marble);
        p.Write(folder, "pillar1.x");
    }
    {   // Rising block: a bed of spikes hidden under the floor until it rises by 40.
        Prop p;
        int steel = p.AddMaterial("spikes1.jpg", Glossy({210, 215, 230}, 107));
        p.Add(Translated(MakeBox({64, 6, 64}), {0, kFloor - 41, 0}), steel);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p.Add(Translated(MakeLathe({{8, 0}, {0, 36}}, 6), {-20.0f + 20 * i, kFloor - 38, -20.0f + 20 * j}),
                      steel);
        p.Write(folder, "rising1.x");
    }
    {   // Sliding pair: a painted wooden ram (a blast breaks it) and its guide post.
        Prop slab;
        int ram = slab.AddMaterial("slide1.jpg", WoodenCrate({220, 90, 70}, 108));
        slab.Add(StandingBox({66, 56, 30}), ram);
        slab.Write(folder, "slide1.x");
        Prop post;
        int dark = post.AddMaterial("slide2.jpg", WoodenCrate({120, 80, 60}, 109));
        post.Add(StandingBox({20, 70, 20}), dark);
        post.Write(folder, "slide2.x");
    }
    {   // Hazard: a fire grate set into the floor; its flames are sprites.
        Prop p;
        int grate = p.AddMaterial("hazard1.jpg", MetalCrate({80, 70, 70}, {255, 120, 20}, 110));
        p.Add(Translated(MakeBox({64, 6, 64}), {0, kFloor + 3, 0}), grate);
        p.Write(folder, "hazard1.x");
    }
    {   // Brazier: a stone bowl on a stand; a block kind adds flames over it.
        Prop p;
        int stone = p.AddMaterial("brazier1.jpg", Marble({200, 120, 90}, 111));
        p.Add(Translated(MakeLathe({{22, 0}, {10, 8}, {8, 40}, {26, 50}, {28, 62}, {22, 62}, {0, 56}}, 10),
                         {0, kFloor, 0}),
              stone);
        p.Write(folder, "brazier1.x");
    }
    {   // Tree: a round cartoon tree for open levels.
        Prop p;
        int bark = p.AddMaterial("tree1_bark.jpg", WoodenCrate({140, 90, 50}, 112));
        int leaves = p.AddMaterial("tree1_leaves.jpg", Glossy({70, 200, 70}, 113));
        p.Add(Translated(MakeLathe({{8, 0}, {8, 50}}, 6), {0, kFloor, 0}), bark); // its ends lie in the floor and the crown
        p.Add(Translated(MakeEllipsoid({34, 30, 34}, 10, 6), {0, kFloor + 62, 0}), leaves);
        p.Add(Translated(MakeEllipsoid({20, 18, 20}, 8, 5), {14, kFloor + 80, 8}), leaves);
        p.Write(folder, "tree1.x");
    }
    {   // Breakable clay jar with painted bands.
        Prop p;
        int clay = p.AddMaterial("crate3.jpg", Clay({215, 120, 70}, {250, 235, 200}, 117));
        p.Add(Translated(MakeLathe({{0, 0}, {18, 0}, {27, 14}, {30, 30}, {25, 48}, {17, 56}, {20, 62}, {0, 62}}, 16),
                         {0, kFloor, 0}),
              clay);
        p.Write(folder, "crate3.x");
    }
}

GeneratorRegistration blocks{{"xfiles blocks", 30, BuildBlocks}};
} // namespace
