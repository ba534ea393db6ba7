// The model cache: one load per name, texture names entered from the file that
// holds them, again after a device restore; the conformance model end to end.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "render/model_cache.h"
#include "render/texture_cache.h"
#include "support/studio_test_support.h"

using namespace kollo2;

namespace {

// Lists the cache's names in slot order, so comparing them with a vector checks both which names
// were entered and the order they were entered in.
std::vector<std::string> Names(const TextureCache& cache)
{
    std::vector<std::string> names;
    for (int i = 0; i < cache.Count(); ++i)
        names.push_back(cache.Name(i));
    return names;
}

// Reads the conformance files directly and lists the texture image's names in file order, which is
// what a texture cache filled by loading the same model should hold.
std::vector<std::string> CompanionTextureNames()
{
    std::unique_ptr<ModelFile> file = ReadModelFiles(ConformanceFolder(), "man.mdl");
    std::vector<std::string> names;
    for (int i = 0; i < studio::HeaderOf(file->images.texture).TextureCount(); ++i)
        names.emplace_back(studio::TextureAt(file->images.texture, i).Name());
    return names;
}

} // namespace

TEST(ModelCache, SameNameLoadsOnceAndRegistersTexturesFromTheCompanion)
{
    RecordingDevice device;
    TextureCache textures(100, ConformanceFolder());
    ModelCache cache(ConformanceFolder());
    // The result is the model's index in the cache: the first model gets 0, and the second model
    // in the next test gets 1.
    EXPECT_EQ(LoadModelFile(cache, device, textures, "man.mdl"), 0);
    std::vector<std::string> expected = CompanionTextureNames();
    // With an empty expected list, the comparison below would pass even if nothing had been
    // registered.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Names(textures), expected);

    // Only the texture cache is emptied; the model stays cached, so the next load of the same name
    // must be served from the cache.
    textures.Clear();
    EXPECT_EQ(LoadModelFile(cache, device, textures, "man.mdl"), 0);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(textures.Count(), 0); // a second request registers nothing

    // A restore empties the texture caches; the cached models bring their names back.
    RegisterModelTextures(cache, device, textures);
    // The names come back in the same order as at the first load.
    EXPECT_EQ(Names(textures), expected);
    EmptyModelCache(cache);
    EXPECT_EQ(cache.Count(), 0);
}

TEST(ModelCache, TwoModelsShareATextureName)
{
    RecordingDevice device;
    ScratchFolder folder;
    // Both models start from the same simple model, so they share its texture name; b adds one
    // name of its own.
    testmodel::Model a = testmodel::SimpleModel(), b = testmodel::SimpleModel();
    b.textures.push_back(testmodel::Texture{"b.bmp"});
    folder.Write("a.mdl", testmodel::BuildMain(a));
    folder.Write("b.mdl", testmodel::BuildMain(b));
    TextureCache textures(100, folder.Path());
    ModelCache cache(folder.Path());
    EXPECT_EQ(LoadModelFile(cache, device, textures, "a.mdl"), 0);
    EXPECT_EQ(LoadModelFile(cache, device, textures, "b.mdl"), 1);
    // The shared name is entered once, in the slot the first model gave it, and b adds only its
    // new name.
    EXPECT_EQ(Names(textures), (std::vector<std::string>{"skin.bmp", "b.bmp"}));
}

// Every sequence of the conformance model can be selected, advanced and
// drawn, with finite vertices and attachments.
TEST(ModelCache, ConformanceModelPosesEverySequence)
{
    RecordingDevice device;
    TextureCaches textures;
    ModelCache cache(ConformanceFolder());
    TextureCache modelTextures(100, ConformanceFolder());
    AnimatedModel model;
    model.Initialise(device, cache, modelTextures, "man.mdl", 0, 0, 0);
    ModelImage main = model.Main();
    // Sequences are counted from the main image's header and then picked below by their label.
    int sequences = studio::HeaderOf(main).SequenceCount();
    ASSERT_GT(sequences, 0);
    for (int s = 0; s < sequences; ++s) {
        std::string label(studio::SequenceAt(main, s).Label());
        model.SelectSequence(label);
        // Selecting by label must land on the sequence at the same index.
        ASSERT_EQ(model.sequence, s) << label;
        for (int step = 0; step < 4; ++step) {
            model.AdvanceFrame(0.07f);
            // Clearing the recorded draws before each draw makes the checks below see only this
            // step's vertices.
            device.Reset();
            model.DrawModel(device, textures);
            ASSERT_FALSE(device.draws.empty()) << label;
            for (const RecordedDraw& draw : device.draws)
                for (size_t v = 0; v < draw.VertexCount(); ++v) {
                    const WorldVertex& w = draw.Vertex<WorldVertex>(v);
                    ASSERT_TRUE(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z)) << label;
                    // Finite but huge coordinates would pass the check above; bounding the sum of
                    // absolute values at 1000 catches a pose that flings vertices away.
                    ASSERT_LT(std::fabs(w.x) + std::fabs(w.y) + std::fabs(w.z), 1000.0f) << label;
                }
        }
    }
}
