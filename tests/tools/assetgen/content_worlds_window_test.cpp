// Each world as the play camera sees it: the blocks of its level files and
// every monster its maps place, on its floor, one contact sheet per world.
// The same frames measure what keeps them apart at a glance: a monster
// against the floor it walks on, and what a blast breaks against what it
// never breaks. Colour differences are CIE 1976 (Delta E*ab).
#include "support/content_sheet.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "actors/catalogue.h"
#include "render/animated_model.h"
#include "render/model_cache.h"
#include "render/texture_cache.h"

using namespace kollo2;

namespace {
// A difference of about 2 is just noticeable side by side. A monster's pixels
// must lie far from the floor it covers; a breakable block's mean colour must
// differ from a lasting one's as much as wood from stone does (steel crates
// beside sandstone walls and pillars measured 10 to 12).
constexpr double MonsterOnFloor = 35;
constexpr double BreakableAgainstWall = 18;

struct Lab {
    double l, a, b;
};

Lab LabOf(double red, double green, double blue)
{
    auto linear = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(red), g = linear(green), b = linear(blue);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// An object drawn over a bare frame: the mean colour of its pixels, the mean
// colour of what it covers, and how far its pixels lie from that on average
// (a striped hide whose mean matches the floor still stands out by its stripes).
struct Patch {
    Lab object, behind;
    double standsOut = 0; // mean difference of its pixels from what it covers
    double colourApart = 0; // the same in hue and saturation only, lightness left out
};

Patch PatchOf(const Image& with, const Image& bare)
{
    double sum[2][3] = {};
    std::vector<Lab> pixels;
    for (size_t i = 0; i * 4 < with.rgba.size() && i * 4 < bare.rgba.size(); ++i) {
        const uint8_t* w = &with.rgba[i * 4];
        const uint8_t* b = &bare.rgba[i * 4];
        if (std::abs(w[0] - b[0]) + std::abs(w[1] - b[1]) + std::abs(w[2] - b[2]) <= 12)
            continue;
        for (int c = 0; c < 3; ++c) {
            sum[0][c] += w[c];
            sum[1][c] += b[c];
        }
        pixels.push_back(LabOf(w[0], w[1], w[2]));
    }
    EXPECT_FALSE(pixels.empty()) << "nothing drawn";
    const double n = std::max<double>(1, double(pixels.size()));
    Patch patch{LabOf(sum[0][0] / n, sum[0][1] / n, sum[0][2] / n), LabOf(sum[1][0] / n, sum[1][1] / n, sum[1][2] / n)};
    for (const Lab& p : pixels) {
        patch.standsOut += Difference(p, patch.behind) / n;
        patch.colourApart += std::hypot(p.a - patch.behind.a, p.b - patch.behind.b) / n;
    }
    return patch;
}

// The monster codes the ten maps of a world place.
std::set<int> MonsterCodesOfWorld(int firstLevel)
{
    std::set<int> codes;
    for (int level = firstLevel; level < firstLevel + 10; ++level) {
        std::ifstream map(GameData("cfg/map" + std::to_string(level) + ".txt"));
        for (int code; map >> code;)
            if (code >= 101 && code <= 199)
                codes.insert(code);
    }
    return codes;
}

class ContentWorlds : public ContentSheetTest {
protected:
    Image MeshCell(const std::string& name, const std::string& label)
    {
        XMesh object;
        AttachMesh(*device, meshes, object, name);
        object.motion.position = FieldMiddle;
        return SceneCell(FieldMiddle, 80, label, [&](GlDevice& d) {
            std::string lastTexture;
            DrawMesh(d, object, lastTexture);
        });
    }

    Image MonsterCell(const MonsterDescription& monster, const std::string& label)
    {
        AnimatedModel model;
        model.Initialise(*device, cache, textures.model, monster.model, 0, 0, 0);
        model.SetSkin(monster.skin);
        model.motion.position = FieldMiddle + Vector3{0, monster.offset.y, 0};
        model.motion.TurnToward(model.motion.firstAxis, model.motion.position + Vector3{1, 0, 0.8f});
        return SceneCell(FieldMiddle + Vector3{0, 10, 0}, 60, label, [&](GlDevice& d) {
            d.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
            model.DrawModel(d, textures);
        });
    }

    ModelCache cache{GameData("model")};
    TextureCaches textures{TextureCache(100, GameData("model")), TextureCache(500, "textures"),
                           TextureCache(50, "int"), TextureCache(100, "textures")};
};
} // namespace

TEST_F(ContentWorlds, BlocksAndMonstersStandApartOnEveryWorldsFloor)
{
    for (int firstLevel : {1, 11, 21, 31}) {
        SCOPED_TRACE("level " + std::to_string(firstLevel));
        Catalogue catalogue;
        LoadCatalogue(catalogue, GameData("cfg/map" + std::to_string(firstLevel) + "_block.txt"), GameData(""));
        ASSERT_GE(catalogue.LevelBlockCount, 3);
        UseFloor(catalogue.FloorModelName);
        const Image bare = SceneCell(FieldMiddle, 80, "", [](GlDevice&) {});
        ContactSheet sheet("world_from_level" + std::to_string(firstLevel), 4);
        sheet.Add(SceneCell(FieldMiddle, 80, catalogue.FloorModelName, [](GlDevice&) {}));

        std::vector<Lab> breakable, lasting;
        for (int code = 1; code <= catalogue.LevelBlockCount; ++code) {
            const BlockDescription& block = *catalogue.BlockOfCode(code);
            Image cell = MeshCell(block.model, std::to_string(code) + ": " + block.model);
            (block.breakable ? breakable : lasting).push_back(PatchOf(cell, bare).object);
            sheet.Add(cell);
        }
        for (const Lab& crate : breakable)
            for (const Lab& wall : lasting) {
                std::printf("level %d: breakable against lasting block %.1f\n", firstLevel, Difference(crate, wall));
                EXPECT_GE(Difference(crate, wall), BreakableAgainstWall) << "a breakable block looks like a lasting one";
            }
        EXPECT_FALSE(breakable.empty() || lasting.empty());

        const Image bareForMonsters = SceneCell(FieldMiddle + Vector3{0, 10, 0}, 60, "", [](GlDevice&) {});
        const std::set<int> codes = MonsterCodesOfWorld(firstLevel);
        EXPECT_FALSE(codes.empty());
        for (int code : codes) {
            const MonsterDescription& monster = *catalogue.MonsterOfCode(code);
            Image cell = MonsterCell(monster, std::to_string(code) + ": " + monster.model);
            const Patch patch = PatchOf(cell, bareForMonsters);
            const double contrast = patch.standsOut;
            std::printf("level %d: %s on %s %.1f, colour %.1f\n", firstLevel, monster.model.c_str(),
                        catalogue.FloorModelName.c_str(), contrast, patch.colourApart);
            EXPECT_GE(contrast, MonsterOnFloor) << monster.model << " blends into " << catalogue.FloorModelName;
            sheet.Add(cell);
        }
        sheet.Save();
    }
}
