#pragma once
// A play scene on the real GL device with the game's own data: floor, clouds,
// blocks, characters, pick-ups, effects and the overlay, laid out round the
// hero and seen by the play camera, for screenshots of what a player sees.
#include <memory>
#include <string>
#include <vector>

#include "actors/block_description.h"
#include "actors/blocks/fake_block_world.h"
#include "actors/lights_file.h"
#include "game/play_scene_view.h"
#include "render/bitmap_font.h"
#include "support/window_fixture.h"

namespace kollo2 {

// Blocks load and draw on the stage's device and stores.
class StageWorld : public FakeBlockWorld {
public:
    StageWorld(Device& device, TextureCaches& textures, MeshCache& meshes, ModelCache& models)
        : device_(device), textures_(textures), meshes_(meshes), models_(models)
    {
    }
    Device& GetDevice() override { return device_; }
    TextureCaches& Textures() override { return textures_; }
    MeshCache& Meshes() override { return meshes_; }
    ModelCache& Models() override { return models_; }

private:
    Device& device_;
    TextureCaches& textures_;
    MeshCache& meshes_;
    ModelCache& models_;
};

class PlayStage : public WindowTest {
protected:
    // Resizes the back buffer and loads the stores, font and lights.
    void Open(int width, int height);

    // The cell centre at the floor's height (0).
    static Vector3 Cell(int row, int col) { return {70.0f * row, 0.0f, 70.0f * col}; }

    AnimatedModel& AddModel(const std::string& name, const Vector3& at);
    XMesh& AddMesh(const std::string& name, const Vector3& at, float scale);
    void AddBlock(int kind, const std::string& model, int row, int col, const std::string& texture = "");
    // The camera as the play update leaves it after easing onto the hero.
    void FollowHero(const Vector3& hero);
    // The five HUD icons and the running bonuses' icons, placed before the camera.
    void PlaceIcons(const std::vector<std::string>& activeBonuses);

    // Draws one frame of the view and reads it back.
    Image Shoot(const PlaySceneView& view);
    static void Save(const Image& image, const std::string& name);

    int width_ = 800, height_ = 600;
    TextureCaches textures{TextureCache(100, DATA_DIR "/model"), TextureCache(500, DATA_DIR "/textures"),
                           TextureCache(100, DATA_DIR "/int"), TextureCache(100, DATA_DIR "/textures")};
    MeshCache meshes{DATA_DIR "/xfiles"};
    ModelCache models{DATA_DIR "/model"};
    std::unique_ptr<StageWorld> world;
    BitmapFont font;
    LightsFile lights;
    MotionFrame camera;
    CloudLayer clouds;
    std::vector<std::unique_ptr<AnimatedModel>> actors;
    std::vector<std::unique_ptr<XMesh>> props;
    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<const XMesh*> hudIcons, bonusIcons;
    SpriteEffect largeShadow, smallShadow;
};

} // namespace kollo2
