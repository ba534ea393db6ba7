// A contact sheet of every generated X mesh, drawn by the game's mesh code
// where and as large as the game puts it, lit as its kind is lit in the play
// scene (blocks and bombs under the level's lights, bonuses and fuel
// containers unlit); floors as the ground of their own cell.
#include "support/content_sheet.h"

#include <filesystem>
#include <map>

using namespace kollo2;

namespace {
// Uniform scale of each bonus lying on the floor.
const std::map<std::string, float> BonusSizes = {
    {"heart1.x", 1.4f}, {"health1.x", 1.4f},  {"bugs.x", 0.35f}, {"clock.x", 1.5f},     {"armour1.x", 0.2f},
    {"superspeed.x", 1.4f}, {"god.x", 0.4f}, {"glue.x", 1.1f},  {"bomba+1.x", 1.3f}, {"bomba+2.x", 1.3f}};

struct Placement {
    float scale = 1.0f;
    float y = 0.0f;
    bool lit = true;
    std::string note;
};

Placement PlacementOf(const std::string& name)
{
    if (auto it = BonusSizes.find(name); it != BonusSizes.end())
        return {it->second, 0.0f, false, "bonus"};
    if (name == "bomba1_3ds.x")
        return {0.3f, -20.0f, true, "bomb"};
    if (name == "energy1.x")
        return {1.0f, -20.0f, false, "fuel"};
    if (name == "rising1.x")
        return {1.0f, 40.0f, true, "risen"};
    return {};
}

std::vector<std::string> MeshNames()
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(GameData("xfiles")))
        if (e.path().extension() == ".x")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ContentMeshes : public ContentSheetTest {};
} // namespace

TEST_F(ContentMeshes, EveryMeshWhereTheGamePutsIt)
{
    ContactSheet sheet("meshes", 4);
    Image bare = SceneCell(FieldMiddle, 80, "", [](GlDevice&) {});
    for (const std::string& name : MeshNames()) {
        SCOPED_TRACE(name);
        if (name.rfind("floor", 0) == 0) {
            UseFloor(name);
            Image ground = SceneCell(FieldMiddle, 80, name, [](GlDevice&) {});
            EXPECT_GT(CoveredShare(ground, Sky), 0.95) << "the floor leaves holes";
            sheet.Add(ground);
            UseFloor("floor1.x");
            continue;
        }
        Placement place = PlacementOf(name);
        XMesh object;
        AttachMesh(*device, meshes, object, name);
        object.scale = {place.scale, place.scale, place.scale};
        object.motion.position = FieldMiddle + Vector3{0, place.y, 0};
        // Turned three-quarters toward the camera; bonuses spin in play anyway.
        object.motion.TurnToward(object.motion.firstAxis, object.motion.position + Vector3{1, 0, 0.8f});
        std::string label = name + (place.note.empty() ? "" : " (" + place.note + ")");
        Image cell = SceneCell(FieldMiddle, 80, label, [&](GlDevice& d) {
            d.SetRenderState(RenderState::Lighting, place.lit);
            std::string lastTexture;
            DrawMesh(d, object, lastTexture);
        });
        EXPECT_GT(ChangedShare(cell, bare), 0.02) << "hardly visible";
        sheet.Add(cell);
    }
    sheet.Save();
}
