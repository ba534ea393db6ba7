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

void BuildBlocks(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "xfiles";
    // Walls stand lower than the hero's head, so the slanted camera still sees
    // the hero in the lane behind one.
    {   // Unbreakable wall: a full cell of stone with a darker cap.
        Prop p;
        int stone = p.AddMaterial("wall1.jpg", BrickWall({200, 150, 110}, {90, 70, 60}, 101));
        int cap = p.AddMaterial("wall1_cap.jpg", Marble({150, 140, 160}, 102));
        p.Add(StandingBox({70, kWallHeight, 70}), stone);
        p.Add(Translated(MakeBox({72, 6, 72}), {0, kFloor + kWallHeight + 3, 0}), cap);
        p.Write(folder, "wall1.x");
    }
    {   // A second wall style in blue-grey stone.
        Prop p;
        int stone = p.AddMaterial("wall2.jpg", BrickWall({130, 150, 200}, {60, 60, 90}, 103));
        p.Add(StandingBox({70, kWallHeight, 70}), stone);
        p.Write(folder, "wall2.x");
    }
    {   // Breakable wooden crate.
        Prop p;
        int wood = p.AddMaterial("crate1.jpg", WoodenCrate({220, 160, 80}, 104));
        p.Add(StandingBox({60, 60, 60}), wood);
        p.Write(folder, "crate1.x");
    }
    {   // Breakable steel crate with warning stripes.
        Prop p;
        int metal = p.AddMaterial("crate2.jpg", MetalCrate({150, 170, 190}, {250, 200, 40}, 105));
        p.Add(StandingBox({62, 62, 62}), metal);
        p.Write(folder, "crate2.x");
    }
    {   // Pillar: a fluted column on a square foot.
        Prop p;
        int marble = p.AddMaterial("pillar1.jpg", Marble({235, 225, 210}, 106));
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
    {   // Sliding pair: a heavy sliding slab and its fixed guide post.
        Prop slab;
        int metal = slab.AddMaterial("slide1.jpg", MetalCrate({220, 90, 70}, {40, 40, 50}, 108));
        slab.Add(StandingBox({66, 56, 30}), metal);
        slab.Write(folder, "slide1.x");
        Prop post;
        int dark = post.AddMaterial("slide2.jpg", MetalCrate({90, 100, 120}, {250, 200, 40}, 109));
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
}

GeneratorRegistration blocks{{"xfiles blocks", 30, BuildBlocks}};
} // namespace
