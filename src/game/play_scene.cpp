#include "game/play_scene.h"

#include "game/blob_shadows.h"
#include "game/block_order.h"
#include "game/character_pass.h"
#include "game/effects_pass.h"
#include "render/plane_cover.h"

namespace kollo2 {

namespace {
void SetDepth(Device& device, bool on)
{
    device.SetState(RenderState::ZWriteEnable, on);
    device.SetState(RenderState::ZEnable, on);
}

void DrawMeshes(const std::vector<const XMesh*>& meshes, Device& device, TextureCaches& textures)
{
    for (const XMesh* mesh : meshes)
        DrawMesh(device, *mesh, textures.lastTextureName);
}

void DrawBlocks(const PlaySceneView& scene, Device& device, BlockGroup group)
{
    const Matrix4 viewProjection =
        device.GetTransform(TransformType::View) * device.GetTransform(TransformType::Projection);
    const Vector3 eye = scene.camera ? scene.camera->position : Vector3{};
    for (Block* block : BlocksToDraw(scene.blocks, scene.blockBounds, viewProjection, eye, scene.shortcuts, group))
        block->DrawMeshes(device);
}

// Blocks are drawn opaque and lit, without fog.
void SetBlockStates(Device& device)
{
    device.SetState(RenderState::FogEnable, false);
    device.SetState(RenderState::Lighting, true);
    device.SetState(RenderState::AlphaTestEnable, false);
    device.SetState(RenderState::AlphaBlendEnable, false);
}

// Shadows and marks lie on the floor. Drawn before the floor is in the depth
// buffer, they are tested against the depth of the blocks standing on it
// alone: the blocks hide them just as they do when drawn after them.
void DrawMarksOnFloor(const PlaySceneView& scene, Device& device, TextureCaches& textures, bool behindBlocks)
{
    auto testDepth = [](SpriteEffect& mark, bool on) {
        mark.depth = on;
        mark.depthTestOnly = on;
    };
    for (SpriteEffect* shadow : {scene.largeShadow, scene.smallShadow})
        if (shadow)
            testDepth(*shadow, behindBlocks);
    DrawBlobShadows(scene, device, textures);
    for (SpriteEffect* shadow : {scene.largeShadow, scene.smallShadow})
        if (shadow)
            testDepth(*shadow, false);
    for (const SpriteEffect& decal : scene.decals) {
        if (behindBlocks) {
            SpriteEffect tested = decal;
            testDepth(tested, true);
            DrawSpriteOriented(tested, device, textures.sprite, textures.lastTextureName);
        } else {
            DrawSpriteOriented(decal, device, textures.sprite, textures.lastTextureName);
        }
    }
}

// The floor with the blocks standing on it already drawn: the depth test
// turns away the floor they cover. Its depth is laid only after the marks on
// it, for what is drawn later (a monster sinking through it).
void DrawFloorAfterStandingBlocks(const PlaySceneView& scene, Device& device, TextureCaches& textures)
{
    const uint32_t alphaTest = device.GetRenderState(RenderState::AlphaTestEnable);
    const uint32_t fog = device.GetRenderState(RenderState::FogEnable);
    SetBlockStates(device);
    SetDepth(device, true);
    DrawBlocks(scene, device, BlockGroup::StandingOnFloor);
    device.SetRenderState(RenderState::AlphaTestEnable, alphaTest);
    device.SetRenderState(RenderState::FogEnable, fog);

    device.SetState(RenderState::ZWriteEnable, false);
    DrawMesh(device, *scene.floor, textures.lastTextureName);
    DrawMarksOnFloor(scene, device, textures, true);

    SetDepth(device, true);
    device.SetState(RenderState::ColorWriteEnable, 0);
    DrawMesh(device, *scene.floor, textures.lastTextureName);
    device.SetState(RenderState::ColorWriteEnable, ColorWriteAll);
}
} // namespace

void DrawPlayScene(const PlaySceneView& scene, Device& device, TextureCaches& textures, const BitmapFont& font,
                   ScreenScale scale)
{
    // The sky below everything, behind everything. The part of it under the
    // floor is covered whole by the floor (opaque, no alpha test) drawn next,
    // so only the sky around the floor is sent.
    SetDepth(device, false);
    device.SetState(RenderState::FogEnable, false);
    device.SetState(RenderState::Lighting, false);
    device.SetState(RenderState::AlphaBlendEnable, false);
    PlaneRect underFloor;
    const bool floorHidesSky = scene.floor && !device.GetRenderState(RenderState::AlphaTestEnable)
                               && PlaneHiddenBySlab(*scene.floor, device.GetTransform(TransformType::View),
                                                    device.GetTransform(TransformType::Projection),
                                                    scene.clouds->height, underFloor);
    DrawCloudLayer(*scene.clouds, device, textures.sprite, textures.lastTextureName,
                   floorHidesSky ? &underFloor : nullptr);

    device.SetState(RenderState::Lighting, true);
    const bool standingBlocksFirst = scene.shortcuts.floorAfterBlocks && scene.floor && scene.blockBounds;
    if (standingBlocksFirst) {
        DrawFloorAfterStandingBlocks(scene, device, textures);
    } else {
        SetDepth(device, true);
        if (scene.floor)
            DrawMesh(device, *scene.floor, textures.lastTextureName);
        // Shadows and marks lie on the floor: they neither hide nor are hidden by it.
        SetDepth(device, false);
        DrawMarksOnFloor(scene, device, textures, false);
    }

    SetDepth(device, true);
    DrawCharacters(scene, device, textures);

    device.SetState(RenderState::Lighting, true);
    for (const SceneBomb& bomb : scene.bombs)
        DrawMesh(device, *bomb.mesh, textures.lastTextureName);

    device.SetState(RenderState::Lighting, false);
    DrawMeshes(scene.floorBonuses, device, textures);
    DrawMeshes(scene.fuelContainers, device, textures);

    SetBlockStates(device);
    DrawBlocks(scene, device, standingBlocksFirst ? BlockGroup::NotStandingOnFloor : BlockGroup::All);

    device.SetState(RenderState::AlphaBlendEnable, false);
    device.SetState(RenderState::Lighting, false);
    DrawMeshes(scene.activeBonusIcons, device, textures);

    DrawEffects(scene, device, textures);

    DrawHud(scene.hud, font, device, scale);
    device.SetState(RenderState::FogEnable, false);
    device.SetState(RenderState::Lighting, false);
    DrawMeshes(scene.hudIcons, device, textures);

    SetDepth(device, true);
    device.SetState(RenderState::FogEnable, true);
}

} // namespace kollo2
