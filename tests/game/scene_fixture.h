#pragma once
// A small play scene on the recording device: real models, meshes and
// sprites, each placed on a spot of its own, so every recorded draw can be
// traced back to the object that made it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/block_description.h"
#include "actors/blocks/fake_block_world.h"
#include "game/play_scene_view.h"
#include "platform/recording_device.h"
#include "render/texture_cache.h"
#include "support/studio_test_support.h"

namespace kollo2 {

// A block that draws one marker quad at its position in each of its passes.
class MarkerBlock : public Block {
public:
    MarkerBlock(BlockWorld& world, const Vector3& at) : Block(world) { frame.position = at; }
    void DrawMeshes(Device& device) override { Mark(device, 0.0f); }
    void DrawEffects(Device& device) override { Mark(device, 1000.0f); }

private:
    void Mark(Device& device, float lift);
};

class SceneTest : public testing::Test {
protected:
    SceneTest();

    AnimatedModel& AddModel(const std::string& label, const Vector3& at);
    XMesh& AddMesh(const std::string& label, const Vector3& at);
    SpriteEffect Sprite(const std::string& label, const Vector3& at, const std::string& base = "smoka",
                        int frames = 13);
    EffectGroup Group(const std::string& label, const Vector3& childAt);
    void AddBlock(const std::string& label, const Vector3& at);

    // Where the draw was made: a mesh's or model's world position, else the
    // middle of the quad it drew.
    static Vector3 DrawnAt(const RecordedDraw& draw);
    // The label of the object placed there, "?" for a spot nothing was placed on.
    std::string LabelAt(const Vector3& at) const;
    // The same for a draw; "hud" for screen quads.
    std::string LabelOf(const RecordedDraw& draw) const;
    // Labels of the draws in order, repeats in a row counted once.
    std::vector<std::string> DrawOrder() const;
    // The draws made by the labelled object.
    std::vector<const RecordedDraw*> DrawsOf(const std::string& label) const;

    RecordingDevice device;
    TextureCaches textures;
    FakeBlockWorld world;
    ScratchFolder folder;
    std::unique_ptr<ModelFile> modelFile;
    std::shared_ptr<const LoadedMesh> quadMesh;
    std::vector<std::unique_ptr<AnimatedModel>> models;
    std::vector<std::unique_ptr<XMesh>> meshes;
    std::vector<std::unique_ptr<Block>> blocks;
    MotionFrame camera;
    std::map<std::string, Vector3> spots;
};

} // namespace kollo2
