#include "game/play_scene.h"

#include "game/blob_shadows.h"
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
    SetDepth(device, true);
    if (scene.floor)
        DrawMesh(device, *scene.floor, textures.lastTextureName);

    // Shadows and marks lie on the floor: they neither hide nor are hidden by it.
    SetDepth(device, false);
    DrawBlobShadows(scene, device, textures);
    for (const SpriteEffect& decal : scene.decals)
        DrawSpriteOriented(decal, device, textures.sprite, textures.lastTextureName);

    SetDepth(device, true);
    DrawCharacters(scene, device, textures);

    device.SetState(RenderState::Lighting, true);
    for (const SceneBomb& bomb : scene.bombs)
        DrawMesh(device, *bomb.mesh, textures.lastTextureName);

    device.SetState(RenderState::Lighting, false);
    DrawMeshes(scene.floorBonuses, device, textures);
    DrawMeshes(scene.fuelContainers, device, textures);

    device.SetState(RenderState::FogEnable, false);
    device.SetState(RenderState::Lighting, true);
    device.SetState(RenderState::AlphaTestEnable, false);
    device.SetState(RenderState::AlphaBlendEnable, false);
    for (const std::unique_ptr<Block>& block : scene.blocks)
        block->DrawMeshes(device);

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
