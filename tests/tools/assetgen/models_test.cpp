// Every generated studio model through the game's own model loader and
// animated-model code: it passes the load-time checks, every sequence the
// game selects is found in the model that needs it, every sequence poses and
// draws with faces pointing outward, and the flyer's jet nozzles are where the
// exhaust trails start.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/data_paths.h"
#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "render/texture_cache.h"

using namespace kollo2;

namespace {
const char* const kModels[] = {"gg.mdl",     "monster1.mdl", "monster2.mdl", "monster3.mdl", "roller1.mdl",
                               "flyer1.mdl", "flyer2.mdl",   "gun1.mdl",     "gun_post1.mdl"};

std::unique_ptr<ModelFile> ReadModel(const std::string& name)
{
    std::string failedFile, reason;
    std::unique_ptr<ModelFile> file = TryReadModelFiles(DataPath("model"), name, failedFile, reason);
    EXPECT_TRUE(file) << name << ": " << failedFile << ": " << reason;
    return file;
}

// Draws the model as the game does and sums the signed volume of the drawn
// triangles in the world: positive when the faces the device keeps (clockwise
// on screen, left-handed) point outward. Counts the triangles too.
struct DrawnShape {
    double volume = 0;
    size_t triangles = 0;
    float lowest = 1e9f, highest = -1e9f;
};

DrawnShape DrawShape(AnimatedModel& model, RecordingDevice& device, TextureCaches& textures)
{
    device.draws.clear();
    model.DrawModel(device, textures);
    DrawnShape shape;
    for (const RecordedDraw& draw : device.draws) {
        EXPECT_EQ(draw.type, PrimitiveType::TriangleList);
        auto at = [&](size_t i) {
            const WorldVertex& v = draw.Vertex<WorldVertex>(i);
            return draw.state.world.TransformCoord({v.x, v.y, v.z});
        };
        for (size_t t = 0; t + 2 < draw.VertexCount(); t += 3) {
            Vector3 a = at(t), b = at(t + 1), c = at(t + 2);
            shape.volume += Dot(a, Cross(b, c)) / 6.0;
            ++shape.triangles;
            for (const Vector3& p : {a, b, c}) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
                shape.lowest = std::min(shape.lowest, p.y);
                shape.highest = std::max(shape.highest, p.y);
            }
        }
    }
    return shape;
}

// A model loaded the way a level loads it: through the model cache, its
// textures registered in the model texture cache.
struct ModelUnderTest {
    RecordingDevice device;
    ModelCache cache{DataPath("model")};
    TextureCaches textures;
    AnimatedModel model;

    explicit ModelUnderTest(const std::string& name)
    {
        textures.model = TextureCache(100, DataPath("model"));
        model.Initialise(device, cache, textures.model, name, 0, 0, 0);
    }
    DrawnShape Draw() { return DrawShape(model, device, textures); }
};
} // namespace

TEST(GeneratedModels, LoadThroughTheModelLoader)
{
    for (const char* name : kModels)
        ReadModel(name);
}

TEST(GeneratedModels, SequencesTheGameSelectsAreInTheRightModels)
{
    const struct {
        std::vector<const char*> models, sequences;
    } uses[] = {
        {{"gg.mdl"}, {"idle", "run1", "idle1", "idle2", "idle3", "idle4", "pain1", "die_back"}},
        {{"monster1.mdl", "monster2.mdl", "monster3.mdl"}, {"run2", "run1", "hit1", "die_back1", "death_back1", "idle1"}},
        {{"roller1.mdl"}, {"run2"}},
        {{"flyer1.mdl", "flyer2.mdl"}, {"fly", "idle1", "death", "dying_begin", "dying_fall", "dying_land"}},
        {{"gun1.mdl"}, {"idle1", "shoot1"}},
    };
    for (const auto& use : uses)
        for (const char* name : use.models) {
            ModelUnderTest m(name);
            for (const char* sequence : use.sequences) {
                m.model.SelectSequence(sequence);
                // An unknown name leaves the previous sequence running.
                EXPECT_EQ(m.model.sequenceName, sequence) << name << " lacks " << sequence;
            }
        }
}

TEST(GeneratedModels, EverySequencePosesWithFacesOutward)
{
    for (const char* name : kModels) {
        ModelUnderTest m(name);
        for (int t = 0; t < m.textures.model.Count(); ++t)
            EXPECT_NE(m.textures.model.Slot(t), nullptr) << name << " texture " << m.textures.model.Name(t);
        studio::Header header = studio::HeaderOf(m.model.Main());
        for (int s = 0; s < header.SequenceCount(); ++s) {
            std::string label(studio::SequenceAt(m.model.Main(), s).Label());
            SCOPED_TRACE(std::string(name) + " " + label);
            m.model.SelectSequence(label);
            for (int step = 0; step < 4; ++step) {
                DrawnShape shape = m.Draw();
                EXPECT_GT(shape.triangles, 40u);
                EXPECT_GT(shape.volume, 0.0) << "faces point inward once drawn";
                // Nothing flies apart: every model stays within a few cells.
                EXPECT_GT(shape.lowest, -150.0f);
                EXPECT_LT(shape.highest, 150.0f);
                m.model.AdvanceFrame(0.15f);
            }
        }
    }
}

TEST(GeneratedModels, CompanionSequenceGroupAndSkins)
{
    std::unique_ptr<ModelFile> hero = ReadModel("gg.mdl");
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->textureFile.empty()) << "the hero's textures live in ggT.mdl";
    std::unique_ptr<ModelFile> flyer = ReadModel("flyer1.mdl");
    ASSERT_TRUE(flyer);
    EXPECT_FALSE(flyer->groupFiles[1].empty()) << "flyer1 keeps sequences in flyer101.mdl";
    std::unique_ptr<ModelFile> monster = ReadModel("monster1.mdl");
    ASSERT_TRUE(monster);
    EXPECT_GE(studio::HeaderOf(monster->images.texture).SkinFamilyCount(), 3);
}

TEST(GeneratedModels, SkinsChangeTheTexturesDrawn)
{
    ModelUnderTest m("monster1.mdl");
    std::set<std::set<const Texture*>> looks;
    for (int skin = 0; skin < 3; ++skin) {
        m.model.SetSkin(skin);
        m.Draw();
        std::set<const Texture*> bound;
        for (const RecordedDraw& draw : m.device.draws) {
            EXPECT_NE(draw.state.texture, nullptr);
            bound.insert(draw.state.texture);
        }
        looks.insert(bound);
    }
    EXPECT_EQ(looks.size(), 3u) << "each skin family draws its own textures";
}

TEST(GeneratedModels, Flyer2NozzlesCarryTheExhaustAttachments)
{
    ModelUnderTest m("flyer2.mdl");
    ASSERT_GE(studio::HeaderOf(m.model.Main()).AttachmentCount(), 2);
    m.model.SelectSequence("fly");
    m.Draw(); // posing fills the attachment points
    const Vector3& left = m.model.attachments[0];
    const Vector3& right = m.model.attachments[1];
    // The flyer code puts a trail at position + first axis * x + second axis * z
    // - third axis * y: both nozzles behind the body, one on each side.
    EXPECT_LT(left.x, -10.0f);
    EXPECT_LT(right.x, -10.0f);
    EXPECT_LT(left.y * right.y, 0.0f);
    EXPECT_NEAR(left.z, right.z, 1.0f);
}
