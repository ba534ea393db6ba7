// The three walking monster kinds. Like the hero, each stands with its soles
// 50 units below its origin, so catalogue entries place them at y = 20.
#include "generator.h"
#include "kit/swatch.h"
#include "models/walker.h"


namespace {
// Eye texture on a 32-pixel white swatch: rows 8 to 23 become a band of iris colour with a dark
// pupil stripe across rows 13 to 19, so y = 10 gets the iris and y = 15 the pupil.
Picture Eyes(Rgba iris)
{
    Picture p = ShadedSwatch({255, 255, 240}, 3, 32, 0.0f);
    for (int y = 8; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            p.At(x, y) = y > 12 && y < 20 ? Rgba{20, 10, 10} : iris;
    return p;
}

// Horned brute in three colours of hide; the first, orange, stands out from
// every world's floor (green, sand, blue and red tiles).
void BuildOgre(const std::filesystem::path& folder)
{
    // Each builder fills in a WalkerLook and passes it, with the folder, to BuildWalker.
    WalkerLook look;
    look.name = "monster1";
    // Three hide swatches, one for each colour of hide.
    look.hides = {SpottedSwatch({250, 140, 30}, {170, 70, 20}, 21), SpottedSwatch({230, 70, 60}, {150, 40, 40}, 22),
                  SpottedSwatch({160, 90, 230}, {100, 50, 160}, 23)};
    look.accent = ShadedSwatch({250, 240, 200}, 24);
    look.eyes = Eyes({255, 220, 0});
    look.body = Translated(MakeEllipsoid({17, 18, 14}, 12, 8), {0, -18, 0});
    look.head = Translated(MakeEllipsoid({14, 12, 13}, 12, 8), {0, 10, 2});
    // s takes the values -1 and 1 to mirror each horn and eye across x.
    for (int s : {-1, 1}) {
        // Horns are cones tilted about Z by -0.5 * s radians, so the left and right horns lean
        // opposite ways.
        look.headExtras.push_back(Translated(RotatedZ(MakeCone(3.5f, 0.3f, 12, 8), -0.5f * s), {s * 9.0f, 17, 0}));
        look.eyeMeshes.push_back(Translated(MakeEllipsoid({3.5f, 3.5f, 2}, 8, 6), {s * 5.5f, 13, 13}));
    }
    // A flat ellipsoid at the front of the head, set lower than the eyes.
    look.headExtras.push_back(Translated(MakeEllipsoid({6, 2, 3}, 8, 4), {0, 5, 13}));
    look.arm = Translated(MakeEllipsoid({5, 13, 5}, 8, 6), {3, -12, 0});
    look.leg = Translated(MakeEllipsoid({6, 12, 6}, 8, 6), {0, -11, 0});
    look.shoulderWidth = 17;
    look.hipWidth = 8;
    look.hipHeight = -27;
    look.shoulderHeight = -6;
    BuildWalker(look, folder);
}

// Long-legged purple bug with antennae; its textures sit in a companion file.
void BuildBug(const std::filesystem::path& folder)
{
    WalkerLook look;
    look.name = "monster2";
    // Only one hide here, unlike the ogre's three.
    look.hides = {StripedSwatch({150, 60, 220}, {250, 210, 40}, 4, 31)};
    look.accent = ShadedSwatch({40, 30, 50}, 32);
    look.eyes = Eyes({255, 60, 60});
    look.body = Translated(MakeEllipsoid({12, 11, 17}, 12, 8), {0, -14, -4});
    look.head = Translated(MakeEllipsoid({10, 9, 10}, 10, 8), {0, 6, 6});
    for (int s : {-1, 1}) {
        look.headExtras.push_back(Translated(RotatedZ(MakeCylinder(0.9f, 14, 5), -0.4f * s), {s * 4.0f, 12, 6}));
        // A small ball at the tip of each antenna.
        look.headExtras.push_back(Translated(MakeEllipsoid({2.5f, 2.5f, 2.5f}, 6, 4), {s * 9.5f, 25, 6}));
        look.eyeMeshes.push_back(Translated(MakeEllipsoid({4, 4.5f, 3}, 8, 6), {s * 5.0f, 8, 13}));
    }
    // The cones are turned 3.1 radians about X, just short of a half turn, so the limbs taper the
    // other way.
    look.arm = Translated(RotatedX(MakeCone(2.5f, 1, 20, 6), 3.1f), {2, 0, 0});
    look.leg = Translated(RotatedX(MakeCone(3, 1.5f, 22, 6), 3.1f), {0, 0, 0});
    look.shoulderWidth = 12;
    look.hipWidth = 9;
    look.hipHeight = -28;
    look.shoulderHeight = -4;
    look.companion = true;
    BuildWalker(look, folder);
}

// Boxy tin robot with a glowing visor.
void BuildRobot(const std::filesystem::path& folder)
{
    WalkerLook look;
    look.name = "monster3";
    look.hides = {StripedSwatch({170, 180, 200}, {230, 60, 60}, 2, 41), StripedSwatch({220, 190, 60}, {60, 60, 70}, 2, 42)};
    look.accent = ShadedSwatch({70, 75, 90}, 43);
    // A plain glowing swatch rather than Eyes(), so the visor is one even colour with no pupil
    // band.
    look.eyes = ShadedSwatch({90, 255, 250}, 44, 32, 0.0f);
    look.body = Translated(MakeRoundedBox({26, 24, 18}, 4, 2), {0, -14, 0});
    look.head = Translated(MakeRoundedBox({18, 15, 16}, 3, 2), {0, 9, 0});
    look.headExtras.push_back(Translated(MakeCylinder(1, 9, 6), {0, 16, 0}));
    look.headExtras.push_back(Translated(MakeEllipsoid({3, 3, 3}, 6, 4), {0, 26, 0}));
    // One wide box serves as both eyes: the visor.
    look.eyeMeshes.push_back(Translated(MakeRoundedBox({15, 4.5f, 3}, 1.2f, 2), {0, 10, 7.5f}));
    look.arm = Translated(MakeRoundedBox({6, 20, 6}, 2, 1), {2, -9, 0});
    look.leg = Translated(MakeRoundedBox({8, 20, 9}, 2, 1), {0, -10, 1});
    look.shoulderWidth = 16;
    look.hipWidth = 7;
    look.hipHeight = -27;
    look.shoulderHeight = -5;
    BuildWalker(look, folder);
}

// All three models are written into the same model folder under outDir.
void BuildMonsters(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "model";
    BuildOgre(folder);
    BuildBug(folder);
    BuildRobot(folder);
}

// Registers BuildMonsters under its name, with the same 20 that the hero and machine generators
// use.
GeneratorRegistration monsters{{"model monsters", 20, BuildMonsters}};
} // namespace
