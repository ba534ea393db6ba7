/*
 * Helpers for building a play scene on a real device and photographing it. Open must come first:
 * it sizes the device and builds the world, sprites, font, lights, clouds and shadow sprites that
 * everything else uses. AddModel, AddMesh and AddBlock keep what they create in the fixture's own
 * lists and return references into them. FollowHero places the camera, and PlaceIcons and Shoot
 * read it, so the camera must be set before either. Shoot draws the view with the stored size and
 * lights and returns the pixels, and Save writes them as PNG.
 */
#include "play_stage.h"

#include <filesystem>

#include "actors/blocks/block_factory.h"
#include "game/play_scene.h"
#include "platform/image_encode.h"
#include "render/effect_catalogue.h"
#include "render/mesh_cache.h"

namespace kollo2 {

void PlayStage::Open(int width, int height)
{
    // The size is kept for Shoot's aspect ratio and screen scale.
    width_ = width;
    height_ = height;
    // A failed reset leaves Open here, before anything is loaded.
    ASSERT_TRUE(device->Reset(PresentParameters{width, height, true}));
    // The world is made after the reset, and AddBlock needs it.
    world = std::make_unique<StageWorld>(*device, textures, meshes, models);
    PreloadSpriteTextures(*device, textures.sprite);
    LoadFont(font, "font.tga", 16, 7, *device, DATA_DIR "/textures");
    LoadGlyphWidths(font, DATA_DIR "/font_size.dat");
    std::string reason;
    std::optional<LightsFile> file = ReadLightsFile(DATA_DIR "/lights1.txt", reason);
    ASSERT_TRUE(file) << reason;
    // ReadLightsFile reports failure through reason, which the assertion prints.
    lights = *file;
    InitCloudLayer(clouds, *device, textures.sprite, "cloud4.jpg", {1050, 0, 1050}, 3000, -300, 3.5f, 0.01f, 0.02f);
    largeShadow = CreateSprite(*device, textures.sprite, BlobShadowParams(50));
    smallShadow = CreateSprite(*device, textures.sprite, BlobShadowParams(40));
}

AnimatedModel& PlayStage::AddModel(const std::string& name, const Vector3& at)
{
    // Each model lives behind a unique_ptr, so the returned reference stays valid when the vector
    // grows.
    auto& model = *actors.emplace_back(std::make_unique<AnimatedModel>());
    model.Initialise(*device, models, textures.model, name, at.x, at.y, at.z);
    return model;
}

XMesh& PlayStage::AddMesh(const std::string& name, const Vector3& at, float scale)
{
    auto& mesh = *props.emplace_back(std::make_unique<XMesh>());
    AttachMesh(*device, meshes, mesh, name);
    mesh.motion.position = at;
    // The one scale is applied to all three axes.
    mesh.scale = {scale, scale, scale};
    return mesh;
}

void PlayStage::AddBlock(int kind, const std::string& model, int row, int col, const std::string& texture)
{
    std::unique_ptr<BlockDescription> description = Description(kind, model);
    // A named texture replaces the description's own: "oil" gets a count of 4, and any other name
    // gets 8.
    if (!texture.empty()) {
        description->textureName = texture;
        description->textureCount = texture == "oil" ? 4 : 8;
    }
    blocks.push_back(CreateBlock(*world, *description, row, col));
}

void PlayStage::FollowHero(const Vector3& hero)
{
    camera = MotionFrame{};
    // The camera sits 540 units along x and 800 units above the hero. Its forward axis is turned
    // toward a point 100 units past the hero in x.
    camera.position = hero + Vector3{540, 800, 0};
    camera.TurnToward(camera.secondAxis, camera.position + Vector3{0, 10, 0});
    camera.TurnToward(camera.firstAxis, hero + Vector3{100, 0, 0});
    camera.TurnToward(camera.thirdAxis, camera.position + Vector3{0, 0, 10});
}

void PlayStage::PlaceIcons(const std::vector<std::string>& activeBonuses)
{
    // The axes are copied when this is called, so FollowHero must already have run.
    const Vector3 forward = camera.firstAxis, up = camera.secondAxis, right = camera.thirdAxis;
    auto face = [&](XMesh& icon, const Vector3& at) {
        MotionFrame& m = icon.motion;
        m.position = at;
        m.TurnToward(m.thirdAxis, at - right);
        m.TurnToward(m.secondAxis, at + up);
        m.TurnToward(m.firstAxis, camera.position);
    };
    const struct {
        const char* name;
        float scale, across;
    } hud[] = {{"heart1.x", 0.045f, -10}, {"health1.x", 0.045f, -6}, {"energy1.x", 0.03f, -1.8f},
               {"bugs.x", 0.0075f, 1.5f}, {"clock.x", 0.04f, 7}};
    for (const auto& icon : hud) {
        XMesh& mesh = AddMesh(icon.name, {}, icon.scale);
        // HUD icons sit 20 units ahead and 7 units up, spread sideways by their across values,
        // from -10 to 7.
        face(mesh, camera.position + forward * 20 + up * 7 + right * icon.across);
        hudIcons.push_back(&mesh);
    }
    const struct {
        const char* name;
        float scale;
    } kinds[] = {{"armour1.x", 0.005f}, {"superspeed.x", 0.04f}, {"god.x", 0.011f},
                 {"glue.x", 0.04f},     {"bomba+1.x", 0.04f},    {"bomba+2.x", 0.04f}};
    const float heights[] = {4, 2.5f, 1, -0.5f, -2};
    // At most five active icons are placed, one per entry in heights. A name missing from kinds
    // gets scale 0.
    for (size_t k = 0; k < activeBonuses.size() && k < 5; ++k) {
        float scale = 0;
        for (const auto& kind : kinds)
            if (activeBonuses[k] == kind.name)
                scale = kind.scale;
        XMesh& mesh = AddMesh(activeBonuses[k], {}, scale);
        // The icon's back faces the camera the other way round from the HUD's.
        const Vector3 at = camera.position + forward * 20 + up * heights[k] + right * 10;
        MotionFrame& m = mesh.motion;
        m.position = at;
        m.TurnToward(-m.thirdAxis, at - right);
        m.TurnToward(m.secondAxis, at + up);
        m.TurnToward(-m.firstAxis, camera.position);
        bonusIcons.push_back(&mesh);
    }
}

Image PlayStage::Shoot(const PlaySceneView& view)
{
    Device& d = *device;
    // Uncovered pixels stay black, and the window test counts black pixels as holes in the
    // picture.
    d.Clear(ClearTarget | ClearZBuffer, MakeColor(0, 0, 0, 0), 1.0f);
    d.BeginScene();
    // The field of view is π/4 (45°) and the depth range runs from 10 to 8000.
    d.SetTransform(TransformType::Projection,
                   Matrix4::PerspectiveFovLH(0.7853982f, float(width_) / float(height_), 10.0f, 8000.0f));
    d.SetTransform(TransformType::View,
                   Matrix4::LookAtLH(camera.position, camera.position + camera.firstAxis, camera.secondAxis));
    d.SetRenderState(RenderState::Ambient, lights.ambient);
    for (size_t i = 0; i < lights.lights.size(); ++i) {
        d.SetLight(static_cast<int>(i), lights.lights[i]);
        d.LightEnable(static_cast<int>(i), true);
    }
    d.SetRenderState(RenderState::FogColor, MakeColor(255, 51, 51, 51));
    d.SetState(RenderState::FogVertexMode, FogMode::Linear);
    // Fog runs linearly from 1000 out to the far plane at 8000.
    d.SetRenderState(RenderState::FogStart, FloatState(1000.0f));
    d.SetRenderState(RenderState::FogEnd, FloatState(8000.0f));
    d.SetState(RenderState::ZEnable, true);
    // Clearing the name stops the texture cache from carrying a last name over from an earlier
    // shot.
    textures.lastTextureName.clear();
    DrawPlayScene(view, d, textures, font, ScaleForWidth(width_));
    d.EndScene();
    d.Present();
    Image image;
    // A failed read is recorded as a test failure, and the image is still returned.
    EXPECT_TRUE(device->ReadPixels(image));
    return image;
}

void PlayStage::Save(const Image& image, const std::string& name)
{
    std::filesystem::path folder = std::filesystem::path(SCREENSHOT_DIR) / "play";
    // create_directories does nothing when the folder already exists.
    std::filesystem::create_directories(folder);
    WritePng((folder / (name + ".png")).string(), image);
}

} // namespace kollo2
