// Contact sheets of every generated studio model in each of its sequences,
// drawn by the game's animated-model code on the level's floor, from the play
// camera's direction and lit by the level's lights file.
#include "support/content_sheet.h"

#include "platform/recording_device.h"
#include "render/animated_model.h"
#include "render/texture_cache.h"

using namespace kollo2;

namespace {

// Both corners start beyond any plausible coordinate, so the first point sets both of them; if
// nothing is drawn they stay inverted, with low above high.
struct Bounds {
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
};

// Where the model's triangles lie when drawn at the origin, unturned.
Bounds RestBounds(const ModelFile& file)
{
    // Draws into a recording device rather than a screen, then moves each recorded vertex by its
    // draw's world matrix. The min and max are taken in world space for a model placed at 0, 0, 0.
    RecordingDevice recorder;
    AnimatedModel model;
    model.Initialise(recorder, file, 0, 0, 0);
    TextureCaches textures;
    model.DrawModel(recorder, textures);
    Bounds b;
    for (const RecordedDraw& draw : recorder.draws)
        for (size_t i = 0; i < draw.VertexCount(); ++i) {
            const WorldVertex& v = draw.Vertex<WorldVertex>(i);
            Vector3 p = draw.state.world.TransformCoord({v.x, v.y, v.z});
            b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y), std::min(b.low.z, p.z)};
            b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y), std::max(b.high.z, p.z)};
        }
    return b;
}

class ContentModels : public ContentSheetTest {
protected:
    // The model in the character pass's states.
    Image ModelCell(AnimatedModel* model, const Vector3& target, float radius, const std::string& label)
    {
        return SceneCell(target, radius, label, [&](GlDevice& d) {
            if (model) {
                d.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
                model->DrawModel(d, textures);
            }
        });
    }

    void SheetOf(const std::string& name, bool flies)
    {
        SCOPED_TRACE(name);
        AnimatedModel model;
        model.Initialise(*device, cache, textures.model, name, 0, 0, 0);
        Bounds rest = RestBounds(*model.model);
        // Walkers stand on the floor; flyers hover a little above it.
        Vector3 at = FieldMiddle + Vector3{0, -30 - rest.low.y + (flies ? 60.0f : 0.0f), 0};
        model.motion.position = at;
        model.motion.TurnToward(model.motion.firstAxis, at + Vector3{1, 0, 0.8f}); // three-quarter view
        Vector3 size = rest.high - rest.low;
        // Three quarters of the largest extent, never below 45, because 60 is the floor. For
        // example, an extent of 40 by 120 by 30 gives a radius of 90.
        float radius = 0.75f * std::max({size.x, size.y, size.z, 60.0f});
        // The bounds' centre is offset by the placement, so the camera looks at the middle of the
        // model, not at its feet.
        Vector3 target = at + (rest.low + rest.high) * 0.5f;
        Image bare = ModelCell(nullptr, target, radius, "");

                // Drops the last four characters, the ".mdl", so "gg.mdl" becomes "model_gg"; the
                // sheet has three columns.
                ContactSheet sheet("model_" + name.substr(0, name.size() - 4), 3);
        ModelImage main = model.Main();
        for (int s = 0; s < studio::HeaderOf(main).SequenceCount(); ++s) {
            studio::Sequence sequence = studio::SequenceAt(main, s);
            std::string label(sequence.Label());
            model.SelectSequence(label);
            std::vector<Image> frames;
            for (int k = 0; k < 3; ++k) {
                // Samples 0, 1/3 and 2/3 of the last frame index. For example, 10 frames give 0, 3
                // and 6; the label shows the frame truncated to an int.
                model.frame = static_cast<float>(sequence.FrameCount() - 1) * k / 3.0f;
                frames.push_back(ModelCell(&model, target, radius, label + " " + std::to_string(int(model.frame))));
                EXPECT_GT(ChangedShare(frames.back(), bare), 0.03) << label << " draws almost nothing";
                sheet.Add(frames.back());
            }
            // Only sequences with more than two frames must move. Either neighbouring pair
            // changing more than 0.2% passes.
            if (sequence.FrameCount() > 2) {
                EXPECT_GT(std::max(ChangedShare(frames[0], frames[1]), ChangedShare(frames[1], frames[2])), 0.002)
                    << label << " does not move";
            }
        }
        // Skin 0 already appears in the sequence cells. Each further skin is drawn once and must
        // differ from cell 0, the first sequence's first sample.
        int skins = studio::HeaderOf(model.Textures()).SkinFamilyCount();
        for (int skin = 1; skin < skins; ++skin) {
            model.SelectSequence(std::string(studio::SequenceAt(main, 0).Label()));
            model.SetSkin(skin);
            Image look = ModelCell(&model, target, radius, "skin " + std::to_string(skin));
            EXPECT_GT(ChangedShare(look, sheet.Cell(0)), 0.01) << "skin " << skin << " looks like skin 0";
            sheet.Add(look);
        }
        sheet.Save();
    }

    ModelCache cache{GameData("model")};
    TextureCaches textures{TextureCache(100, GameData("model")), TextureCache(500, "textures"),
                           TextureCache(50, "int"), TextureCache(100, "textures")};
};
} // namespace

TEST_F(ContentModels, Hero) { SheetOf("gg.mdl", false); }
TEST_F(ContentModels, Monsters)
{
    for (const char* name : {"monster1.mdl", "monster2.mdl", "monster3.mdl", "roller1.mdl"})
        SheetOf(name, false);
}
// Passing true lifts flyers 60 above the walkers' placement.
TEST_F(ContentModels, Flyers)
{
    for (const char* name : {"flyer1.mdl", "flyer2.mdl"})
        SheetOf(name, true);
}
TEST_F(ContentModels, Guns)
{
    for (const char* name : {"gun1.mdl", "gun_post1.mdl"})
        SheetOf(name, false);
}
