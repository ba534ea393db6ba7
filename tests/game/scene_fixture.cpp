/*
 * Lets a test trace each recorded draw back to the object that made it. Every Add, Sprite, Group
 * and AddBlock call records its label at the spot where it places the object. After drawing,
 * DrawnAt finds where a draw was made and LabelAt matches that point to a spot within half a unit.
 * DrawOrder and DrawsOf build on that match. Objects therefore need spots well apart, or a draw
 * could match the wrong label.
 */
#include "scene_fixture.h"

#include <cmath>

#include "render/mesh_cache.h"
#include "render/sprite_effect.h"

namespace kollo2 {

// Draws a 2-by-2 strip centred on the position, raised by the lift. Its four corners average back
// to exactly that point, so DrawnAt finds the block's spot.
void MarkerBlock::Mark(Device& device, float lift)
{
    const Vector3 p = frame.position + Vector3{0.0f, lift, 0.0f};
    const WorldVertex quad[4] = {{p.x - 1, p.y, p.z - 1, 0, 0, 0}, {p.x + 1, p.y, p.z - 1, 0, 1, 0},
                                 {p.x - 1, p.y, p.z + 1, 0, 0, 1}, {p.x + 1, p.y, p.z + 1, 0, 1, 1}};
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad);
}

// Sprites load from the textures folder. The camera looks from (1500, 800, 1000) toward (960, 0,
// 1000).
SceneTest::SceneTest()
{
    textures.sprite = TextureCache(500, DATA_DIR "/textures");
    modelFile = folder.Read(testmodel::SimpleModel());
    quadMesh = LoadMesh(device, FIXTURES_DIR "/render", "textured_quad.x");
    camera.position = {1500, 800, 1000};
    camera.TurnToward(camera.firstAxis, {960, 0, 1000});
}

AnimatedModel& SceneTest::AddModel(const std::string& label, const Vector3& at)
{
    auto& model = *models.emplace_back(std::make_unique<AnimatedModel>());
    model.Initialise(device, *modelFile, at.x, at.y, at.z);
    spots[label] = at;
    return model;
}

// Every mesh shares the one loaded quad mesh and takes its name.
XMesh& SceneTest::AddMesh(const std::string& label, const Vector3& at)
{
    auto& mesh = *meshes.emplace_back(std::make_unique<XMesh>());
    mesh.mesh = quadMesh;
    mesh.name = quadMesh->name;
    mesh.motion.position = at;
    spots[label] = at;
    return mesh;
}

// The effect is handed back rather than stored, so the caller decides where it is drawn.
SpriteEffect SceneTest::Sprite(const std::string& label, const Vector3& at, const std::string& base, int frames)
{
    SpriteParams p;
    p.position = at;
    p.halfWidth = p.halfHeight = 10;
    p.baseName = base;
    p.extension = "jpg";
    p.frameCount = frames;
    spots[label] = at;
    return CreateSprite(device, textures.sprite, p);
}

// The group holds one sprite child, labelled at childAt.
EffectGroup SceneTest::Group(const std::string& label, const Vector3& childAt)
{
    EffectGroup group;
    group.children.push_back({Sprite(label, childAt), {}});
    return group;
}

// There are two spots because MarkerBlock draws its effects pass 1000 units above its meshes pass,
// matching the lifts in DrawMeshes and DrawEffects.
void SceneTest::AddBlock(const std::string& label, const Vector3& at)
{
    blocks.push_back(std::make_unique<MarkerBlock>(world, at));
    spots[label + " meshes"] = at;
    spots[label + " effects"] = at + Vector3{0.0f, 1000.0f, 0.0f};
}

Vector3 SceneTest::DrawnAt(const RecordedDraw& draw)
{
    // A draw with a world transform is placed at the transform's translation row. A draw with an
    // identity transform is placed at the average of its vertices.
    if (!(draw.state.world == Matrix4::Identity())) {
        const auto& m = draw.state.world.m;
        return {m[3][0], m[3][1], m[3][2]};
    }
    Vector3 sum;
    for (size_t i = 0; i < draw.VertexCount(); ++i) {
        const WorldVertex& v = draw.Vertex<WorldVertex>(i);
        sum += Vector3{v.x, v.y, v.z};
    }
    return sum / static_cast<float>(draw.VertexCount());
}

std::string SceneTest::LabelAt(const Vector3& at) const
{
    // The map is visited in key order, so if two spots lie within 0.5 of the point, the label that
    // sorts first wins.
    for (const auto& [label, spot] : spots)
        if ((at - spot).Length() < 0.5f)
            return label;
    return "?";
}

std::string SceneTest::LabelOf(const RecordedDraw& draw) const
{
    return draw.format == VertexFormat::Screen ? "hud" : LabelAt(DrawnAt(draw));
}

std::vector<std::string> SceneTest::DrawOrder() const
{
    std::vector<std::string> order;
    for (const RecordedDraw& draw : device.draws) {
        std::string label = LabelOf(draw);
        // For example, draws labelled A, A, B, A give the order A, B, A.
        if (order.empty() || order.back() != label)
            order.push_back(label);
    }
    return order;
}

std::vector<const RecordedDraw*> SceneTest::DrawsOf(const std::string& label) const
{
    std::vector<const RecordedDraw*> found;
    for (const RecordedDraw& draw : device.draws)
        if (LabelOf(draw) == label)
            found.push_back(&draw);
    return found;
}

} // namespace kollo2
