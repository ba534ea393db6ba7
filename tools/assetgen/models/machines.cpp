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

// The dying sequences both flyers share: the body tips over and drops, the
// wings (or fins) fold. Flyer 1 keeps them in a sequence group file.
void AddDyingSequences(Rig& rig, int root, int body, int left, int right, int group)
{
    rig.AddSequence("dying_begin", 10, 9,
                    {{0, {}}, {4, {{body, 0.5f, 0.6f}, {left, 0, 0.4f}}}, {8, {{body, 0.2f, -0.6f}}}}, group);
    rig.AddSequence("dying_fall", 10, 9,
                    {{0, {{body, 0.2f, 0, 0}}}, {4, {{body, 0.6f, 0, 1.5f}}}, {8, {{body, 0.2f, 0, 3.1f}}}}, group);
    KeyFrame down{0, {{root, 0, 0, 0, {0, -4, 0}}, {body, 0, 0.4f}, {left, 0, 0.5f}, {right, 0, 0.3f}}};
    KeyFrame downEnd = down;
    downEnd.frame = 4;
    rig.AddSequence("dying_land", 10, 5, {down, downEnd}, group);
    rig.AddSequence("death", 5, 5, {down, downEnd}, group);
}

// Flyer 1: a green hornet with big yellow eyes, a striped sting and two pairs
// of pale wings. Hovering it flutters level; flying it dives nose down,
// beating its wings hard.
void BuildHornet(const std::filesystem::path& folder)
{
    Rig rig("flyer1");
    int hide = rig.AddTexture("flyer1_hide.bmp", SpottedSwatch({90, 220, 120}, {40, 150, 80}, 61));
    int sting = rig.AddTexture("flyer1_sting.bmp", StripedSwatch({255, 215, 40}, {30, 30, 30}, 4, 62));
    int wingSkin = rig.AddTexture("flyer1_wing.bmp", ShadedSwatch({170, 215, 250}, 63, 32, 0.02f));
    int eye = rig.AddTexture("flyer1_eye.bmp", ShadedSwatch({255, 200, 30}, 66, 32, 0.0f));
    int root = rig.AddBone("root", -1, {0, 0, 0});
    int body = rig.AddBone("body", root, {0, 0, 0});
    int tail = rig.AddBone("tail", body, {0, 0, -8});
    rig.AddPart(body, Translated(MakeEllipsoid({10, 9, 12}, 10, 6), {0, 0, 2}), hide);
    rig.AddPart(body, Translated(MakeEllipsoid({9, 8, 8}, 10, 6), {0, 2, 16}), hide);
    // The sting's stripes ring it: its length lies along the picture's height.
    rig.AddPart(tail, Translated(RotatedX(MakeEllipsoid({9, 16, 9}, 10, 8), kPi / 2), {0, -1, -22}), sting);
    rig.AddPart(tail, Translated(RotatedX(MakeCone(3, 0.2f, 9, 8), -kPi / 2), {0, -1, -37}), hide);
    int wings[2][2];
    for (int pair = 0; pair < 2; ++pair)
        for (int side = 0; side < 2; ++side) {
            float s = side ? 1.0f : -1.0f;
            float z = pair ? -2.0f : 6.0f, span = pair ? 14.0f : 19.0f;
            int bone = rig.AddBone(pair ? "back_wing" : "front_wing", body, {s * 7, 7, z});
            Mesh wing = RotatedY(MakeEllipsoid({span, 1.2f, 6}, 10, 3), s * (pair ? -0.35f : 0.2f));
            rig.AddPart(bone, Translated(wing, {s * (7 + span), 8, z}), wingSkin);
            wings[pair][side] = bone;
        }
    for (int s : {-1, 1}) {
        rig.AddPart(body, Translated(MakeEllipsoid({5, 5, 4}, 8, 4), {s * 5.5f, 5, 20}), eye);
        rig.AddAttachment(body, {s * 4.0f, -1, -26});
    }

    // Wings beat by rolling about the body's length; the back pair lags.
    auto pose = [&](float frame, float pitch, float beat, float bob, float tailSwing) {
        KeyFrame key{frame, {{root, pitch, 0, 0, {0, bob, 0}}, {tail, tailSwing}}};
        for (int pair = 0; pair < 2; ++pair) {
            float lift = pair ? -beat : beat;
            key.motions.push_back({wings[pair][0], 0, -lift});
            key.motions.push_back({wings[pair][1], 0, lift});
        }
        return key;
    };
    std::vector<KeyFrame> hover = {pose(0, 0, 0.25f, 0, 0), pose(4, 0, -0.2f, 2.5f, 0.08f), pose(8, 0, 0.25f, 0, 0)};
    rig.AddSequence("idle", 8, 9, hover);
    rig.AddSequence("idle1", 8, 9, hover);
    rig.AddSequence("fly", 16, 9,
                    {pose(0, -0.4f, 0.8f, 0, -0.25f), pose(4, -0.4f, -0.6f, 3, 0.1f), pose(8, -0.4f, 0.8f, 0, -0.25f)});
    AddDyingSequences(rig, root, body, wings[0][0], wings[0][1], 1);
    WriteStudioModel(rig.Build(), folder, "flyer1");
}

// Flyer 2: a pink saucer with a glass dome, a ring of running lights round
// its rim and two jet pods at the back. Hovering it sits level with its
// lights turning; flying it leans into the dive, fins swept back, rocking
// from side to side through level.
void BuildSaucer(const std::filesystem::path& folder)
{
    Rig rig("flyer2");
    int hull = rig.AddTexture("flyer2_hull.bmp", StripedSwatch({230, 80, 200}, {255, 255, 255}, 3, 64));
    int metal = rig.AddTexture("flyer2_metal.bmp", ShadedSwatch({90, 100, 120}, 65));
    int glass = rig.AddTexture("flyer2_glass.bmp", ShadedSwatch({120, 230, 255}, 63, 32, 0.0f));
    int lamp = rig.AddTexture("flyer2_lamp.bmp", ShadedSwatch({255, 250, 170}, 67, 32, 0.0f));
    int root = rig.AddBone("root", -1, {0, 0, 0});
    int body = rig.AddBone("body", root, {0, 0, 0});
    int rim = rig.AddBone("rim", body, {0, 0, 0});
    int finL = rig.AddBone("fin_l", body, {-13, 6, -22});
    int finR = rig.AddBone("fin_r", body, {13, 6, -22});
    rig.AddPart(body, MakeLathe({{0, -7}, {14, -6}, {27, -1}, {29, 1}, {22, 5}, {11, 7}, {0, 8}}, 16), hull);
    rig.AddPart(body, Translated(MakeEllipsoid({10, 9, 11}, 10, 6), {0, 7, 3}), glass);
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        rig.AddPart(rim, Translated(MakeEllipsoid({3, 2.5f, 3}, 6, 3), {std::cos(a) * 27, 1, std::sin(a) * 27}), lamp);
    }
    int glow = rig.AddTexture("flyer2_glow.bmp", ShadedSwatch({255, 150, 40}, 68, 32, 0.0f));
    for (int s : {-1, 1}) {
        // Jet pods reaching out behind the rim, their nozzles glowing.
        V3 pod{s * 13.0f, 1, -24};
        rig.AddPart(body, Translated(RotatedX(MakeCylinder(6, 22, 10), -kPi / 2), pod + V3{0, 0, 8}), metal);
        rig.AddPart(body, Translated(RotatedX(MakeCone(6, 7.5f, 5, 10), -kPi / 2), pod + V3{0, 0, -14}), metal);
        rig.AddPart(body, Translated(RotatedX(MakeCylinder(5, 1, 10), -kPi / 2), pod + V3{0, 0, -18.5f}), glow);
        int fin = s < 0 ? finL : finR;
        rig.AddPart(fin, Translated(MakeRoundedBox({2.5f, 14, 14}, 1, 1), {s * 13.0f, 12, -22}), hull);
        // Attachments 0 and 1: the nozzles, where the exhaust trails start.
        rig.AddAttachment(body, pod + V3{0, 0, -19});
    }

    // Eight lamps: an eighth of a turn brings the ring back to its look.
    auto pose = [&](float frame, float pitch, float bank, float bob, float sweep, float lights) {
        return KeyFrame{frame,
                        {{root, pitch, bank, 0, {0, bob, 0}}, {rim, 0, 0, lights}, {finL, 0, 0, sweep}, {finR, 0, 0, -sweep}}};
    };
    std::vector<KeyFrame> hover = {pose(0, 0, 0, 0, 0, 0), pose(4, 0, 0, 2, 0, kPi / 8), pose(8, 0, 0, 0, 0, kPi / 4)};
    rig.AddSequence("idle", 8, 9, hover);
    rig.AddSequence("idle1", 8, 9, hover);
    rig.AddSequence("fly", 14, 9,
                    {pose(0, -0.5f, 0, 0, 0.6f, 0), pose(2, -0.5f, 0.3f, 2, 0.6f, kPi / 16),
                     pose(4, -0.5f, 0, 3, 0.6f, kPi / 8), pose(6, -0.5f, -0.3f, 2, 0.6f, 3 * kPi / 16),
                     pose(8, -0.5f, 0, 0, 0.6f, kPi / 4)});
    AddDyingSequences(rig, root, body, finL, finR, 0);
    WriteStudioModel(rig.Build(), folder, "flyer2");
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
        // The post: a hazard-striped foot plate, a bright steel column and a
        // collar of warning lamps that keeps turning, so a gun reads as a
        // gun from afar even while it waits.
        Rig rig("gun_post1");
        int steel = rig.AddTexture("gun_post1_steel.bmp", ShadedSwatch({175, 185, 200}, 73));
        int hazard = rig.AddTexture("gun_post1_hazard.bmp", StripedSwatch({255, 205, 30}, {35, 35, 35}, 5, 74));
        int lampSkin = rig.AddTexture("gun_post1_lamp.bmp", ShadedSwatch({255, 60, 40}, 75, 32, 0.0f));
        int base = rig.AddBone("base", -1, {0, 0, 0});
        int collar = rig.AddBone("collar", base, {0, -9, 0});
        rig.AddPart(base, MakeLathe({{0, -30}, {27, -30}, {27, -25}, {20, -22}, {0, -22}}, 8), hazard);
        rig.AddPart(base, MakeLathe({{0, -22}, {11, -22}, {9, -14}, {8, 0}, {13, 4}, {13, 6}, {0, 6}}, 12), steel);
        rig.AddPart(collar, Translated(MakeTorus(11, 2.5f, 12, 4), {0, -9, 0}), steel);
        for (int i = 0; i < 4; ++i) {
            float a = i * kPi / 2;
            rig.AddPart(collar, Translated(MakeEllipsoid({3.5f, 3.5f, 3.5f}, 8, 6), {std::cos(a) * 14, -9, std::sin(a) * 14}),
                        lampSkin);
        }
        // Four lamps: a quarter turn brings the collar back to its look.
        rig.AddSequence("idle", 6, 9, {{0, {}}, {8, {{collar, 0, 0, kPi / 2}}}});
        WriteStudioModel(rig.Build(), folder, "gun_post1");
    }
}

void BuildMachines(const BuildContext& context)
{
    std::filesystem::path folder = context.outDir / "model";
    BuildRoller(folder);
    BuildHornet(folder);
    BuildSaucer(folder);
    BuildGun(folder);
}

GeneratorRegistration machines{{"model machines", 20, BuildMachines}};
} // namespace
