// Pick-ups, the fuel container and the bomb. Each is centred on its origin and
// sized for the scales the game draws it at: on the floor (heart 1.4, bugs
// 0.35, armour 0.2, god 0.4...), as HUD icons (0.03..0.045, bugs 0.0075) and on
// the help page, so every kind comes out some 40-60 units tall on the floor.
#include <cmath>
#include <numbers>

#include "generator.h"
#include "meshes/prop.h"
#include "meshes/textures.h"


namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// A heart of two balls and a cone, about 38 units tall, facing +z.
Mesh Heart(float size)
{
    Mesh m;
    float r = size * 0.3f;
    m.Append(Translated(MakeEllipsoid({r, r, r * 0.7f}, 12, 8), {-r * 0.75f, size * 0.2f, 0}));
    m.Append(Translated(MakeEllipsoid({r, r, r * 0.7f}, 12, 8), {r * 0.75f, size * 0.2f, 0}));
    m.Append(Translated(ScaledBy(RotatedZ(MakeCone(r * 1.55f, 0.5f, size * 0.7f, 12), kPi), {1, 1, 0.45f}),
                        {0, size * 0.22f, 0}));
    return m;
}

// A bomb: a ball with a cap and, unless it is a bonus, a fuse. The bonuses
// are flattened and fuseless so the two of them stacked four units apart on
// the help page keep clear of each other.
Mesh Bomb(float radius, bool bonus)
{
    const float height = bonus ? radius * 0.55f : radius;
    Mesh m = MakeEllipsoid({radius, height, radius}, 14, 10);
    m.Append(Translated(MakeCylinder(radius * 0.3f, radius * 0.25f, 10), {0, height * 0.9f, 0}));
    if (!bonus)
        m.Append(Translated(RotatedZ(MakeCylinder(radius * 0.07f, radius * 0.5f, 6), -0.4f), {0, radius * 1.1f, 0}));
    return m;
}

void WriteBomb(const std::filesystem::path& folder, const std::string& file, float radius, Rgba colour,
               const std::string& sign)
{
    Prop p;
    int shell = p.AddMaterial(file.substr(0, file.size() - 2) + ".jpg",
                              sign.empty() ? Glossy(colour, 301) : Badge(colour, {255, 255, 255}, sign, 302));
    p.Add(Bomb(radius, !sign.empty()), shell);
    p.Write(folder, file);
}

void BuildBonuses(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "xfiles";
    {
        Prop p;
        p.Add(Heart(38), p.AddMaterial("heart1.jpg", Glossy({240, 40, 70}, 311)));
        p.Write(folder, "heart1.x");
    }
    {   // Health: a white first-aid box with red crosses.
        Prop p;
        int box = p.AddMaterial("health1.jpg", Badge({250, 250, 250}, {230, 30, 40}, "+", 312));
        // The cross spans the face the HUD shows (+z), as on the other icons.
        p.Add(WithPlanarUv(MakeRoundedBox({34, 28, 20}, 4, 3), {-1, 0, 0}, {0, -1, 0}, 1 / 34.0f, 1 / 28.0f, 0.5f, 0.5f),
              box);
        p.Write(folder, "health1.x");
    }
    {   // Fuel container: a yellow canister standing on the floor (its origin 10 above its foot).
        Prop p;
        int can = p.AddMaterial("energy1.jpg", Badge({255, 210, 30}, {40, 40, 40}, "F", 313));
        int cap = p.AddMaterial("energy1_cap.jpg", Glossy({60, 200, 90}, 314));
        // The HUD shows the +z side: the letter reads from there.
        p.Add(Translated(WithPlanarUv(MakeCylinder(12, 30, 14), {-1, 0, 0}, {0, -1, 0}, 1 / 24.0f, 1 / 30.0f, 0.5f, 1),
                         {0, -10, 0}),
              can);
        p.Add(Translated(MakeCylinder(6, 6, 10), {0, 20, 0}), cap);
        p.Add(Translated(MakeTorus(12.5f, 1.5f, 14, 4), {0, 10, 0}), cap);
        p.Write(folder, "energy1.x");
    }
    // The flat pick-ups are thick enough to read edge-on while they spin.
    {   // Bugs (money): a big gold coin on edge, about 170 units across.
        Prop p;
        int gold = p.AddMaterial("bugs.jpg", Badge({255, 200, 40}, {170, 110, 10}, "$", 315));
        Mesh coin = RotatedX(MakeCylinder(80, 40, 20), kPi / 2);
        p.Add(Translated(WithPlanarUv(coin, {-1, 0, 0}, {0, -1, 0}, 1 / 160.0f, 1 / 160.0f, 0.5f, 0.5f), {0, 0, -20}),
              gold);
        p.Write(folder, "bugs.x");
    }
    {   // Clock: an alarm clock with two bells.
        Prop p;
        int face = p.AddMaterial("clock.jpg", Badge({250, 250, 240}, {30, 30, 120}, "12", 316));
        int body = p.AddMaterial("clock_body.jpg", Glossy({60, 140, 255}, 317));
        Mesh dial = RotatedX(MakeCylinder(15, 8, 18), kPi / 2);
        // Its numbers read from the +z side, the one the HUD shows.
        p.Add(Translated(WithPlanarUv(dial, {-1, 0, 0}, {0, -1, 0}, 1 / 30.0f, 1 / 30.0f, 0.5f, 0.5f), {0, 0, -4}), face);
        // The rim stands round the dial, not across it.
        p.Add(RotatedX(MakeTorus(15, 2.5f, 18, 6), kPi / 2), body);
        for (int s : {-1, 1}) {
            p.Add(Translated(MakeEllipsoid({6, 5, 6}, 10, 6), {s * 10.0f, 16, 0}), body);
            p.Add(Translated(MakeCylinder(1.5f, 6, 6), {s * 9.0f, -20, 0}), body);
        }
        p.Write(folder, "clock.x");
    }
    // The four timed bonuses below lie on the floor at small scales (armour
    // 0.2, superspeed 1.4, god 0.4, glue 1.1): each is built to come out 40-55
    // units there, as large as a heart, with a silhouette and colours of its
    // own, and no taller than 1.5 units as an icon of the bonus column.
    {   // Armour: a blue knight's shield with a gold rim, about 280 units tall.
        Prop p;
        int face = p.AddMaterial("armour1.jpg", Badge({90, 140, 235}, {255, 230, 80}, "A", 318));
        int rim = p.AddMaterial("armour1_rim.jpg", Glossy({255, 200, 50}, 323));
        auto outline = [](float scale) {
            std::vector<std::pair<float, float>> points;
            for (int i = 0; i <= 8; ++i) {
                float a = kPi * i / 8; // a gently rounded top edge
                points.emplace_back(std::cos(a) * 110 * scale, (100 + std::sin(a) * 20) * scale);
            }
            points.emplace_back(-110 * scale, 0);
            points.emplace_back(-70 * scale, -90 * scale);
            points.emplace_back(0, -150 * scale);
            points.emplace_back(70 * scale, -90 * scale);
            points.emplace_back(110 * scale, 0);
            return points;
        };
        Mesh shield = WithPlanarUv(RotatedX(MakePrism(outline(1.0f), 60), -kPi / 2), {1, 0, 0}, {0, -1, 0},
                                   1 / 240.0f, 1 / 280.0f, 0.5f, 0.5f);
        p.Add(Translated(shield, {0, 0, 30}), face);
        p.Add(Translated(RotatedX(MakePrism(outline(1.12f), 40), -kPi / 2), {0, 6, 20}), rim);
        p.Write(folder, "armour1.x");
    }
    {   // Superspeed: a thick yellow lightning bolt inside a red ring, about 37 units.
        Prop p;
        int bolt = p.AddMaterial("superspeed.jpg", Glossy({255, 240, 50}, 319));
        int ring = p.AddMaterial("superspeed_ring.jpg", Glossy({240, 50, 40}, 324));
        Mesh m = RotatedX(MakePrism({{4, 17}, {-8, 0}, {0, 0}, {-5, -17}, {9, 3}, {1, 3}}, 20), -kPi / 2);
        p.Add(Translated(WithPlanarUv(m, {1, 0, 0}, {0, -1, 0}, 1 / 20.0f, 1 / 40.0f, 0.5f, 0.5f), {0, 0, 10}), bolt);
        p.Add(RotatedX(MakeTorus(15, 4, 24, 8), kPi / 2), ring);
        p.Write(folder, "superspeed.x");
    }
    {   // God: an orange-gold star under a white halo, about 165 units tall.
        // On the help page it spins beside the end of the fuel container's
        // long first line: the star hangs just below the shorter second line
        // and the halo floats above the first line, so neither touches the
        // words. On the floor it must still catch the eye as the others do.
        // The halo leans forward so it reads from above and from the front.
        Prop p;
        int gold = p.AddMaterial("god.jpg", Glossy({255, 175, 30}, 320));
        int halo = p.AddMaterial("god_halo.jpg", Glossy({255, 255, 225}, 325));
        std::vector<std::pair<float, float>> star;
        for (int i = 0; i < 10; ++i) {
            float a = kPi / 2 + i * kPi / 5, r = i % 2 ? 21.0f : 50.0f;
            star.emplace_back(std::cos(a) * r, std::sin(a) * r);
        }
        Mesh m = RotatedX(MakePrism(star, 48), -kPi / 2);
        p.Add(Translated(WithPlanarUv(m, {1, 0, 0}, {0, -1, 0}, 1 / 100.0f, 1 / 100.0f, 0.5f, 0.5f), {0, -60, 17}),
              gold);
        p.Add(Translated(RotatedX(MakeTorus(28, 7, 24, 6), 0.6f), {0, 88, 0}), halo);
        p.Write(folder, "god.x");
    }
    {   // Glue: a fat white tube with a blue cap, standing in a puddle of blue
        // glue, about 37 units tall and half as wide again at its foot.
        Prop p;
        int tube = p.AddMaterial("glue.jpg", Badge({240, 240, 250}, {40, 90, 220}, "G", 321));
        int glue = p.AddMaterial("glue_cap.jpg", Glossy({40, 90, 220}, 322));
        p.Add(Translated(MakeLathe({{0, 0}, {16, 2}, {17, 17}, {10, 24}, {0, 24}}, 16), {0, -16, 0}), tube);
        p.Add(Translated(MakeCylinder(6, 6, 12), {0, 8, 0}), glue);
        p.Add(Translated(MakeEllipsoid({7, 5, 7}, 12, 6), {0, 16, 0}), glue);
        p.Add(Translated(MakeEllipsoid({24, 3, 22}, 16, 4), {0, -16, 0}), glue);
        p.Write(folder, "glue.x");
    }
    WriteBomb(folder, "bomba+1.x", 17, {230, 60, 40}, "+1");
    WriteBomb(folder, "bomba+2.x", 17, {200, 40, 200}, "+2");
    // The bomb the hero lays (drawn at scale 0.3): a black ball with a fuse.
    WriteBomb(folder, "bomba1_3ds.x", 60, {45, 45, 60}, "");
}

GeneratorRegistration bonuses{{"xfiles bonuses", 30, BuildBonuses}};
} // namespace
