// Contact sheets of the effect sequences, drawn by the game's sprite code
// facing the play camera, each at four moments of its life: effects that add
// light over the black of the sky, those blended by their alpha (the blocks'
// painted sprites and the oil splash) over the floor, as the game shows them;
// and of every menu picture drawn as a screen image.
#include "support/content_sheet.h"

#include <filesystem>

#include "support/data_paths.h"
#include "platform/image_decode.h"
#include "actors/blocks/block_sprites.h"
#include "render/effect_catalogue.h"
#include "render/screen_image.h"
#include "render/sprite_effect.h"

using namespace kollo2;

namespace {
const PackedColor Black = MakeColor(255, 0, 0, 0);

struct NamedEffect {
    std::string label;
    SpriteParams params;
    bool overFloor = false;
};

// The blocks' painted look: blended by alpha, colour doubled, alpha four times.
void Painted(SpriteParams& p)
{
    p.sourceBlend = PaintedLook.sourceBlend;
    p.destinationBlend = PaintedLook.destinationBlend;
    p.alphaOp = PaintedLook.alphaOp;
    p.colorOp = PaintedLook.colorOp;
}

// The game's ready-made effects, then the animated sprites of the blocks as
// the manifest lists them (pictures with alpha blended over, the others added).
std::vector<NamedEffect> Effects()
{
    const Vector3 at = FieldMiddle;
    std::vector<NamedEffect> effects = {
        {"blast fire", BlastFireParams(at)},   {"block burst", BlockBurstParams(at)},
        {"bomb spark", BombSparkParams(at)},   {"flyer hit", FlyerHitParams(at)},
        {"fuel pickup", FuelPickupParams(at)}, {"particle flare", ParticleFlareParams(at)},
        {"exhaust puff", ExhaustPuffParams(at + Vector3{0, 20, 0})},
    };
    SpriteParams fireBall = AdditiveSprite(at, 10, "fire_ball", 1, 0.05f, 100);
    fireBall.extension = "tga";
    effects.push_back({"fire_ball", fireBall});
    for (const ManifestEntry& e : ReadManifest())
        if (e.kind == "sprite") {
            SpriteParams p = AdditiveSprite(at, 30, e.file, std::stoi(e.words.at(1)), 0.1f, 100);
            p.extension = e.words.at(0);
            bool painted = p.extension == "tga";
            if (painted)
                Painted(p);
            effects.push_back({e.file, p, painted});
        }
    // The splash a runner throws up from the oil of the slow floor.
    SpriteParams splash = AdditiveSprite(at, 50, "oil_spray_000", 6, 0.05f, 1);
    splash.extension = "tga";
    Painted(splash);
    effects.push_back({"oil splash", splash, true});
    return effects;
}

class ContentEffects : public ContentSheetTest {
protected:
    TextureCaches textures{TextureCache(100, GameData("model")), TextureCache(500, GameData("textures")),
                           TextureCache(50, GameData("int")), TextureCache(100, GameData("int"))};
};
} // namespace

TEST_F(ContentEffects, EffectSequencesOverTheSky)
{
    PreloadSpriteTextures(*device, textures.sprite);
    ContactSheet sheet("effects", 4);
    MotionFrame camera;
    camera.position = FieldMiddle + Vector3{540, 800, 0};
    const Image bareFloor = SceneCell(FieldMiddle, 60, "", [](GlDevice&) {});
    for (const NamedEffect& effect : Effects()) {
        SCOPED_TRACE(effect.label);
        SpriteEffect sprite = CreateSprite(*device, textures.sprite, effect.params);
        float life = std::max(effect.params.frameCount * effect.params.frameDuration, 0.4f);
        for (int k = 0; k < 4; ++k) {
            auto draw = [&](GlDevice& d) {
                d.SetRenderState(RenderState::ZEnable, false);
                d.SetRenderState(RenderState::Lighting, false);
                textures.lastTextureName.clear(); // the label's glyphs were bound last
                DrawSpriteFacing(sprite, camera, d, textures.sprite, textures.lastTextureName);
            };
            std::string label = effect.label + " " + std::to_string(sprite.currentFrame);
            Image cell = effect.overFloor ? SceneCell(FieldMiddle, 60, label, draw) : Cell(Black, label, [&](GlDevice& d) {
                UseGameCamera(d, FieldMiddle, 60);
                draw(d);
            });
            if (k == 0) {
                EXPECT_GT(effect.overFloor ? ChangedShare(cell, bareFloor) : CoveredShare(cell, Black), 0.01)
                    << "the first frame hardly shows";
            }
            sheet.Add(cell);
            UpdateSprite(sprite, life / 4);
        }
    }
    sheet.Save();
}

TEST_F(ContentEffects, MenuPictures)
{
    ContactSheet sheet("menus", 4);
    const PackedColor backdrop = MakeColor(255, 60, 60, 70);
    const ScreenImageLook look{255, 255, 255, 255, TextureFilter::Linear, TextureFilter::Linear, TextureFilter::Linear,
                               1, TextureFormat::A8R8G8B8};
    std::vector<std::string> pictures;
    for (const auto& e : std::filesystem::directory_iterator(GameData("int")))
        if (e.path().extension() != ".int")
            pictures.push_back(e.path().filename().string());
    std::sort(pictures.begin(), pictures.end());
    for (const std::string& name : pictures) {
        SCOPED_TRACE(name);
        Image picture;
        ASSERT_TRUE(DecodeImage(GameData("int/" + name), picture));
        // Fitted into the virtual 1000 x 750 screen below the label.
        float fit = std::min(900.0f / picture.width, 600.0f / picture.height);
        ScreenImage image;
        CreateScreenImage(*device, textures.image, image, 500, 0, 410, picture.width * fit / 2,
                          picture.height * fit / 2, name, look);
        Image cell = Cell(backdrop, name, [&](GlDevice& d) {
            DrawScreenImage(d, textures.image, image, ScaleForWidth(CellWidth));
        });
        EXPECT_GT(CoveredShare(cell, backdrop), 0.05) << "the picture hardly shows";
        sheet.Add(cell);
    }
    sheet.Save();
}
