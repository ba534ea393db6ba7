/*
 * Builds one walking monster's studio model from a WalkerLook and writes it under the given
 * folder. A single Rig collects everything in a fixed order: textures and skin families, then a
 * bone tree rooted at the pelvis, then meshes attached to bones, then keyframed sequences. After
 * that, Build turns it into the model that WriteStudioModel saves. Every kind of walker shares the
 * same bones and sequences; only the look's meshes, pictures and measurements differ.
 */
#include "models/walker.h"

#include "kit/rig.h"


void BuildWalker(const WalkerLook& look, const std::filesystem::path& folder)
{
    Rig rig(look.name);
    // The skin families below use s itself as the hide's texture index, so the hides must be the
    // first textures added, before accent and eyes.
    int skins = static_cast<int>(look.hides.size());
    for (int s = 0; s < skins; ++s)
        rig.AddTexture(look.name + "_hide" + std::to_string(s) + ".bmp", look.hides[s]);
    int accent = rig.AddTexture(look.name + "_accent.bmp", look.accent);
    int eyes = rig.AddTexture(look.name + "_eyes.bmp", look.eyes);
    // One skin family per hide, each listing the textures for skin references 0, 1 and 2 (hide,
    // accent, eyes); with no hides there are no families.
    for (int s = 0; s < skins; ++s)
        rig.AddSkinFamily({static_cast<std::int16_t>(s), static_cast<std::int16_t>(accent),
                           static_cast<std::int16_t>(eyes)});

    // Parent -1 makes the pelvis the root; chest and legs hang from it, head and arms from the
    // chest.
    int pelvis = rig.AddBone("pelvis", -1, {0, look.hipHeight, 0});
    int chest = rig.AddBone("chest", pelvis, {0, look.shoulderHeight - 6, 0});
    int head = rig.AddBone("head", chest, {0, look.neckHeight, 0});
    int armL = rig.AddBone("arm_l", chest, {-look.shoulderWidth, look.shoulderHeight, 0});
    int armR = rig.AddBone("arm_r", chest, {look.shoulderWidth, look.shoulderHeight, 0});
    int legL = rig.AddBone("leg_l", pelvis, {-look.hipWidth, look.hipHeight, 0});
    int legR = rig.AddBone("leg_r", pelvis, {look.hipWidth, look.hipHeight, 0});
    rig.SetBodyPartNames({"body", "head"});

    // The third argument follows the skin references in WalkerLook: 0 hide, 1 accent, 2 eyes; arms
    // use the accent texture.
    rig.AddPart(chest, look.body, 0);
    rig.AddPart(head, look.head, 0, 1);
    for (const Mesh& m : look.headExtras)
        rig.AddPart(head, m, 1, 1);
    for (const Mesh& m : look.eyeMeshes)
        rig.AddPart(head, m, 2, 1);
    // The left side (side -1) scales x by -1 so one arm and one leg mesh serve both sides, then
    // moves the mesh from the origin to its joint; with default measurements the left arm goes to
    // x -15 and the left leg to x -8.
    for (int side : {-1, 1}) {
        float mirror = static_cast<float>(side);
        rig.AddPart(side < 0 ? armL : armR,
                    Translated(ScaledBy(look.arm, {mirror, 1, 1}), {side * look.shoulderWidth, look.shoulderHeight, 0}), 1);
        rig.AddPart(side < 0 ? legL : legR,
                    Translated(ScaledBy(look.leg, {mirror, 1, 1}), {side * look.hipWidth, look.hipHeight, 0}), 0);
    }

    // Arms share the first value and take opposite second values, so the rest pose stays
    // symmetric; only the pelvis height changes with bob.
    auto rest = [&](float frame, float bob) {
        return KeyFrame{frame, {{pelvis, 0, 0, 0, {0, bob, 0}}, {armL, 0.2f, 0.25f}, {armR, 0.2f, -0.25f}}};
    };
    // In every call here the third argument is one more than the last key's frame (12 → 13), and
    // looping sequences end on the same pose they start with.
    rig.AddSequence("idle", 6, 13, {rest(0, 0), rest(6, -1.5f), rest(12, 0)});
    rig.AddSequence("idle1", 6, 13, {rest(0, 0), {6, {{pelvis, 0, 0, 0, {0, -2, 0}}, {head, 0, 0, 0.3f}}}, rest(12, 0)});
    // Each leg swings opposite its own arm: for s 0.6 the left leg gets 0.6 and the left arm
    // -0.6·0.8+0.6 = 0.12, while the right leg gets -0.6 and the right arm 1.08.
    auto stride = [&](float frame, float s, float bob, float lean) {
        return KeyFrame{frame,
                        {{pelvis, 0, 0, 0, {0, bob, 0}}, {chest, -lean, s * 0.15f}, {legL, s}, {legR, -s},
                         {armL, -s * 0.8f + 0.6f, 0.3f}, {armR, s * 0.8f + 0.6f, -0.3f}}};
    };
    // run1: a heavy march; run2: a hunched dash.
    rig.AddSequence("run1", 12, 13,
                    {stride(0, 0.6f, 0, 0.1f), stride(3, 0, 2, 0.1f), stride(6, -0.6f, 0, 0.1f), stride(9, 0, 2, 0.1f),
                     stride(12, 0.6f, 0, 0.1f)});
    // A wider swing (0.9), a stronger forward lean (0.45) and a lower pelvis at the wide steps
    // give the hunched gait.
    rig.AddSequence("run2", 18, 13,
                    {stride(0, 0.9f, -2, 0.45f), stride(3, 0, 1, 0.45f), stride(6, -0.9f, -2, 0.45f),
                     stride(9, 0, 1, 0.45f), stride(12, 0.9f, -2, 0.45f)});
    // hit1: both arms raised and brought down on the hero.
    rig.AddSequence("hit1", 12, 11,
                    {rest(0, 0), {4, {{chest, 0.4f}, {armL, 2.8f, 0.2f}, {armR, 2.8f, -0.2f}}},
                     {6, {{chest, -0.5f}, {armL, 1.0f}, {armR, 1.0f}, {head, -0.3f}}}, rest(10, 0)});
    // die_back1: topples over backwards; death_back1: lies there.
    KeyFrame lying{10, {{pelvis, 1.45f, 0, 0, {0, look.hipHeight * 0.5f - 14, -12}}, {armL, 0.9f, 1.2f},
                        {armR, 0.9f, -1.2f}, {legL, 0.4f}, {legR, 0.2f}, {head, 0.3f}}};
    rig.AddSequence("die_back1", 10, 11,
                    {rest(0, 0), {4, {{pelvis, 0.5f, 0, 0, {0, -3, -4}}, {armL, 1.5f, 0.8f}, {armR, 1.5f, -0.8f}}},
                     lying});
    // death_back1 holds exactly the pose die_back1 ends on, but its keys must restart at frame 0,
    // so copies of lying are renumbered.
    KeyFrame still = lying;
    still.frame = 0;
    KeyFrame stillEnd = lying;
    stillEnd.frame = 4;
    rig.AddSequence("death_back1", 5, 5, {still, stillEnd});
    if (look.companion)
        rig.UseTextureCompanion();
    // Build is called only after all textures, bones, parts and sequences have been added.
    WriteStudioModel(rig.Build(), folder, look.name);
}
