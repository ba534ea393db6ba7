// Kollo, the hero ("model/gg.mdl"): a round little fellow in an orange suit
// with a big blue helmet, readable from the high slanted camera. The model's
// origin stands 50 units above its soles (the game puts it at y = 20 over the
// floor at -30). Its textures live in the companion file "ggT.mdl".
#include "generator.h"
#include "kit/rig.h"
#include "kit/swatch.h"


namespace {
enum Skin : int { kSuit, kSkin, kWhite, kDark, kHelmet, kBoots, kSkinCount };

void BuildHero(const BuildContext& context)
{
    Rig rig("gg");
    rig.AddTexture("gg_suit.bmp", StripedSwatch({255, 140, 30}, {255, 200, 60}, 3, 11));
    rig.AddTexture("gg_skin.bmp", ShadedSwatch({255, 200, 160}, 12));
    rig.AddTexture("gg_white.bmp", ShadedSwatch({250, 250, 250}, 13, 32, 0.02f));
    rig.AddTexture("gg_dark.bmp", ShadedSwatch({40, 30, 60}, 14, 32));
    rig.AddTexture("gg_helmet.bmp", ShadedSwatch({60, 140, 255}, 15));
    rig.AddTexture("gg_boots.bmp", ShadedSwatch({120, 60, 30}, 16));

    int pelvis = rig.AddBone("pelvis", -1, {0, -24, 0});
    int spine = rig.AddBone("spine", pelvis, {0, -14, 0});
    int head = rig.AddBone("head", spine, {0, 0, 0});
    int armL = rig.AddBone("arm_l", spine, {-13, -6, 0});
    int armR = rig.AddBone("arm_r", spine, {13, -6, 0});
    int legL = rig.AddBone("leg_l", pelvis, {-6, -30, 0});
    int legR = rig.AddBone("leg_r", pelvis, {6, -30, 0});
    rig.SetBodyPartNames({"body", "head", "arms"});

    rig.AddPart(spine, Translated(MakeEllipsoid({12, 13, 10}, 12, 8), {0, -17, 0}), kSuit);
    rig.AddPart(spine, Translated(MakeTorus(11.5f, 2.2f, 12, 4), {0, -22, 0}), kDark);
    rig.AddPart(spine, Translated(MakeRoundedBox({14, 14, 7}, 2.5f, 2), {0, -13, -10}), kHelmet);
    for (int side : {-1, 1}) {
        int arm = side < 0 ? armL : armR;
        int leg = side < 0 ? legL : legR;
        rig.AddPart(arm, Translated(MakeEllipsoid({3.5f, 9, 3.5f}, 8, 6), {side * 15.0f, -14, 0}), kSuit, 2);
        rig.AddPart(arm, Translated(MakeEllipsoid({4.5f, 4.5f, 4.5f}, 8, 6), {side * 16.0f, -24, 0}), kSkin, 2);
        rig.AddPart(leg, Translated(MakeEllipsoid({4.5f, 9, 4.5f}, 8, 6), {side * 6.0f, -38, 0}), kSuit);
        rig.AddPart(leg, Translated(MakeRoundedBox({9, 7, 13}, 3, 2), {side * 6.0f, -46.5f, 2.5f}), kBoots);
        // Eyes: big white ovals with dark pupils looking forward and a little up,
        // so the high camera still catches them under the helmet.
        rig.AddPart(head, Translated(MakeEllipsoid({4.4f, 5.6f, 2.4f}, 10, 6), {side * 5.2f, 11, 11.2f}), kWhite, 1);
        rig.AddPart(head, Translated(MakeEllipsoid({2.2f, 2.8f, 1.4f}, 8, 5), {side * 4.8f, 11.5f, 13.0f}), kDark, 1);
    }
    rig.AddPart(head, Translated(MakeEllipsoid({12, 11, 11.5f}, 14, 10), {0, 9, 0}), kSkin, 1);
    // Helmet cap over the top of the head with a ball antenna: the hero's mark from above.
    // Set back on the head so the face shows from above.
    rig.AddPart(head, Translated(MakeLathe({{0, 0}, {13, 0}, {12.5f, 5}, {9, 10}, {0, 12.5f}}, 14), {0, 13, -3.0f}),
                kHelmet, 1);
    rig.AddPart(head, Translated(MakeCylinder(1, 7, 6), {0, 22, 0}), kDark, 1);
    rig.AddPart(head, Translated(MakeEllipsoid({3.2f, 3.2f, 3.2f}, 8, 6), {0, 30, 0}), kSuit, 1);
    rig.AddPart(head, Translated(MakeEllipsoid({2, 1.2f, 1.4f}, 6, 4), {0, 7.5f, 11}), kDark, 1); // mouth

    auto stand = [&](float frame, float bob, float arms = 0.15f) {
        return KeyFrame{frame, {{pelvis, 0, 0, 0, {0, bob, 0}}, {armL, 0, arms}, {armR, 0, -arms}}};
    };
    rig.AddSequence("idle", 8, 17, {stand(0, 0), stand(8, -1.2f, 0.2f), stand(16, 0)});
    rig.AddSequence("idle1", 8, 17, {stand(0, 0), stand(8, -1.5f, 0.22f), stand(16, 0)});
    // Looks to the left and right.
    rig.AddSequence("idle2", 10, 25,
                    {stand(0, 0), {6, {{head, 0, 0, 0.7f}}}, {12, {{head, 0, 0, 0.7f}}}, {18, {{head, 0, 0, -0.7f}}},
                     {24, {{head, 0, 0, 0}}}});
    // Waves with the right arm.
    rig.AddSequence("idle3", 12, 25,
                    {stand(0, 0), {5, {{armR, 0, -2.6f}}}, {9, {{armR, 0, -2.1f}}}, {13, {{armR, 0, -2.6f}}},
                     {17, {{armR, 0, -2.1f}}}, {24, {{armR, 0, -0.15f}}}});
    // A happy hop.
    rig.AddSequence("idle4", 12, 17,
                    {stand(0, 0), {4, {{pelvis, 0, 0, 0, {0, -4, 0}}, {armL, 0, 0.3f}, {armR, 0, -0.3f}}},
                     {8, {{pelvis, 0, 0, 0, {0, 14, 0}}, {armL, 0, 2.4f}, {armR, 0, -2.4f}}},
                     {12, {{pelvis, 0, 0, 0, {0, -3, 0}}}}, stand(16, 0)});
    auto stride = [&](float frame, float s, float bob) {
        return KeyFrame{frame,
                        {{pelvis, 0, 0, 0, {0, bob, 0}}, {spine, -0.15f},
                         {legL, s}, {legR, -s}, {armL, -s * 0.9f, 0.2f}, {armR, s * 0.9f, -0.2f}}};
    };
    rig.AddSequence("run1", 16, 13,
                    {stride(0, 0.8f, 0), stride(3, 0, 2.5f), stride(6, -0.8f, 0), stride(9, 0, 2.5f),
                     stride(12, 0.8f, 0)});
    rig.AddSequence("pain1", 12, 9,
                    {stand(0, 0), {2, {{spine, 0.45f}, {head, 0.3f}, {armL, 0.6f, 0.8f}, {armR, 0.6f, -0.8f}}},
                     {8, {{spine, 0}, {head, 0}}}});
    // Falls over backwards and lies still on the last frame.
    rig.AddSequence("die_back", 10, 16,
                    {stand(0, 0), {4, {{pelvis, 0.4f, 0, 0, {0, -4, -4}}, {armL, 0, 1.0f}, {armR, 0, -1.0f}}},
                     {10, {{pelvis, 1.5f, 0, 0, {0, -18, -14}}, {armL, -0.4f, 1.3f}, {armR, -0.4f, -1.3f},
                           {legL, 0.5f}, {legR, 0.3f}}},
                     {15, {{pelvis, 1.5f, 0, 0, {0, -18, -14}}, {armL, -0.4f, 1.3f}, {armR, -0.4f, -1.3f},
                           {legL, 0.5f}, {legR, 0.3f}}}});
    rig.UseTextureCompanion();
    WriteStudioModel(rig.Build(), context.outDir / "model", "gg");
}

GeneratorRegistration hero{{"model gg", 20, BuildHero}};
} // namespace
