// The rolling corridor monster, the two flyers and the gun turret. Flyers hover
// at y = 130, so their origin is their centre; the gun and its post stand on a
// block cell at y = 0 over the floor at -30.
#include <cmath>
#include <numbers>

#include "generator.h"
#include "kit/rig.h"
#include "kit/swatch.h"


namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// A spiked ball that rolls forward ("run2").
void BuildRoller(const std::filesystem::path& folder)
{
    Rig rig("roller1");
    rig.AddTexture("roller1_shell.bmp", StripedSwatch({255, 90, 40}, {255, 220, 60}, 4, 51));
    rig.AddTexture("roller1_spike.bmp", ShadedSwatch({230, 230, 240}, 52));
    int root = rig.AddBone("root", -1, {0, 0, 0});
    int ball = rig.AddBone("ball", root, {0, -12, 0});
    rig.AddPart(ball, Translated(MakeEllipsoid({17, 17, 17}, 12, 8), {0, -12, 0}), 0);
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        Mesh spike = Translated(MakeCone(4, 0.3f, 10, 6), {0, 15, 0});
        rig.AddPart(ball, Translated(RotatedX(spike, a), {0, -12, 0}), 1);
        rig.AddPart(ball, Translated(RotatedZ(RotatedX(spike, a + kPi / 8), kPi / 2), {0, -12, 0}), 1);
    }
    std::vector<KeyFrame> roll;
    for (int f = 0; f <= 8; ++f)
        roll.push_back({static_cast<float>(f), {{ball, -kPi + f * kPi / 4}}});
    rig.AddSequence("run2", 16, 9, roll);
    rig.AddSequence("idle", 4, 1, {{0, {}}});
    WriteStudioModel(rig.Build(), folder, "roller1");
}

struct FlyerLook {
    std::string name;
    Picture hull, trim;
    float wingSpan;
    bool twinJets;
    bool groups; // keeps its dying sequences in a sequence group file
};

void BuildFlyer(const FlyerLook& look, const std::filesystem::path& folder)
{
    Rig rig(look.name);
    rig.AddTexture(look.name + "_hull.bmp", look.hull);
    rig.AddTexture(look.name + "_trim.bmp", look.trim);
    rig.AddTexture(look.name + "_glass.bmp", ShadedSwatch({120, 230, 255}, 63, 32, 0.0f));
    int root = rig.AddBone("root", -1, {0, 0, 0});
    int body = rig.AddBone("body", root, {0, 0, 0});
    int wingL = rig.AddBone("wing_l", body, {-10, 0, 0});
    int wingR = rig.AddBone("wing_r", body, {10, 0, 0});
    rig.AddPart(body, ScaledBy(MakeEllipsoid({1, 1, 1}, 12, 8), {13, 9, 24}), 0);
    rig.AddPart(body, Translated(MakeEllipsoid({7, 5, 9}, 10, 6), {0, 6, 8}), 2);
    for (int s : {-1, 1}) {
        Mesh wing = Translated(MakeRoundedBox({look.wingSpan, 2.5f, 16}, 1.2f, 2), {s * (10 + look.wingSpan / 2), 0, -2});
        rig.AddPart(s < 0 ? wingL : wingR, wing, 1);
    }
    std::vector<V3> nozzles;
    if (look.twinJets)
        nozzles = {{-9, -1, -24}, {9, -1, -24}};
    else
        nozzles = {{0, -1, -24}, {0, -1, -24}};
    for (size_t i = 0; i < nozzles.size(); ++i) {
        if (i == 1 && !look.twinJets)
            break;
        rig.AddPart(body, Translated(RotatedX(MakeCone(5, 3.5f, 12, 8), kPi / 2), nozzles[i] + V3{0, 0, 10}), 1);
    }
    // Attachments 0 and 1: the jet nozzles, where the exhaust trails start.
    for (V3 n : nozzles)
        rig.AddAttachment(body, n);

    auto flap = [&](float frame, float angle, float bob) {
        return KeyFrame{frame, {{root, 0, 0, 0, {0, bob, 0}}, {wingL, 0, -angle}, {wingR, 0, angle}}};
    };
    rig.AddSequence("idle", 8, 9, {flap(0, 0, 0), flap(4, 0.15f, 2), flap(8, 0, 0)});
    rig.AddSequence("idle1", 8, 9, {flap(0, 0, 0), flap(4, 0.15f, 2), flap(8, 0, 0)});
    rig.AddSequence("fly", 14, 9, {flap(0, -0.3f, 0), flap(4, 0.35f, 3), flap(8, -0.3f, 0)});
    int group = look.groups ? 1 : 0;
    rig.AddSequence("dying_begin", 10, 9,
                    {flap(0, 0, 0), {4, {{body, 0.5f, 0.6f}, {wingL, 0, 0.4f}}}, {8, {{body, 0.2f, -0.6f}}}}, group);
    rig.AddSequence("dying_fall", 10, 9,
                    {{0, {{body, 0.2f, 0, 0}}}, {4, {{body, 0.6f, 0, 1.5f}}}, {8, {{body, 0.2f, 0, 3.1f}}}}, group);
    KeyFrame down{0, {{root, 0, 0, 0, {0, -4, 0}}, {body, 0, 0.4f}, {wingL, 0, 0.5f}, {wingR, 0, 0.3f}}};
    KeyFrame downEnd = down;
    downEnd.frame = 4;
    rig.AddSequence("dying_land", 10, 5, {down, downEnd}, group);
    rig.AddSequence("death", 5, 5, {down, downEnd}, group);
    WriteStudioModel(rig.Build(), folder, look.name);
}

// The gun: a round turret head with a barrel pointing forward, on its own post.
void BuildGun(const std::filesystem::path& folder)
{
    Picture metal = StripedSwatch({200, 60, 60}, {250, 200, 50}, 3, 71);
    Picture dark = ShadedSwatch({70, 70, 90}, 72);
    {
        Rig rig("gun1");
        rig.AddTexture("gun1_metal.bmp", metal);
        rig.AddTexture("gun1_dark.bmp", dark);
        int base = rig.AddBone("base", -1, {0, 0, 0});
        int barrel = rig.AddBone("barrel", base, {0, 14, 6});
        // Turning the barrel by controller 0 (a whole turn) lets tools spin it.
        rig.AddController(barrel, 0x8000 | 32, 0, 360, 0);
        rig.AddPart(base, Translated(MakeEllipsoid({14, 10, 14}, 12, 8), {0, 14, 0}), 0);
        rig.AddPart(barrel, Translated(RotatedX(MakeCylinder(3.5f, 26, 8), kPi / 2), {0, 14, 4}), 1);
        rig.AddPart(barrel, Translated(RotatedX(MakeTorus(3.5f, 1.5f, 8, 4), kPi / 2), {0, 14, 30}), 0);
        rig.AddSequence("idle", 5, 1, {{0, {}}});
        rig.AddSequence("idle1", 5, 5, {{0, {}}, {4, {}}});
        rig.AddSequence("shoot1", 15, 7,
                        {{0, {}}, {1, {{barrel, 0, 0, 0, {0, 0, -8}}, {base, 0.15f}}}, {6, {}}});
        WriteStudioModel(rig.Build(), folder, "gun1");
    }
    {
        Rig rig("gun_post1");
        rig.AddTexture("gun1_dark.bmp", dark);
        rig.AddTexture("gun1_metal.bmp", metal);
        int base = rig.AddBone("base", -1, {0, 0, 0});
        rig.AddPart(base, MakeLathe({{0, -30}, {22, -30}, {20, -22}, {9, -16}, {8, 2}, {12, 6}, {0, 6}}, 12), 0);
        rig.AddPart(base, Translated(MakeTorus(8.5f, 2, 12, 4), {0, -8, 0}), 1);
        rig.AddSequence("idle", 5, 1, {{0, {}}});
        WriteStudioModel(rig.Build(), folder, "gun_post1");
    }
}

void BuildMachines(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "model";
    BuildRoller(folder);
    BuildFlyer({"flyer1", SpottedSwatch({90, 220, 120}, {40, 150, 80}, 61), ShadedSwatch({250, 230, 80}, 62), 22,
                false, true},
               folder);
    BuildFlyer({"flyer2", StripedSwatch({230, 80, 200}, {255, 255, 255}, 3, 64), ShadedSwatch({80, 90, 110}, 65), 26,
                true, false},
               folder);
    BuildGun(folder);
}

GeneratorRegistration machines{{"model machines", 20, BuildMachines}};
} // namespace
