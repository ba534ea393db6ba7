/*
 * Rig gathers bones, textures, skin families, attachments, controllers and sequences straight into
 * a StudioModel, keeping each bone's rest joint in world axes beside it and holding parts back
 * until Build. Joints are stored as offsets from the parent's joint, so bones must be added parent
 * first, and every bone before any part, attachment, controller or sequence that uses it.
 * AddSequence bakes frames only for the bones present at that call. Build works on a copy and
 * turns parts into per-body-part submodels, so it can be called repeatedly.
 */
#include "kit/rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>


// Right becomes -y, up becomes z and forward becomes x: (1, 2, 3) maps to (3, -1, 2).
V3 ToModelAxes(V3 w) { return {w.z, -w.x, w.y}; }

Rig::Rig(std::string name) { model_.name = std::move(name); }

int Rig::AddBone(const std::string& name, int parent, V3 joint)
{
    StudioBone bone;
    bone.name = name;
    bone.parent = parent;
    // The parent must already exist; e.g. parent joint (0, 10, 0) and joint (2, 10, 0) store
    // offset (0, -2, 0). Rest rotation is zero.
    V3 local = ToModelAxes(parent < 0 ? joint : joint - joints_[parent]);
    bone.value = {local.x, local.y, local.z, 0, 0, 0};
    model_.bones.push_back(bone);
    joints_.push_back(joint);
    return static_cast<int>(model_.bones.size()) - 1;
}

void Rig::AddPart(int bone, const Mesh& mesh, int skinRef, int bodyPart)
{
    parts_.push_back({bone, skinRef, bodyPart, mesh});
}

int Rig::AddTexture(const std::string& name, const Picture& picture, int flags)
{
    model_.textures.push_back({name, flags, picture});
    return static_cast<int>(model_.textures.size()) - 1;
}

void Rig::AddSkinFamily(std::vector<std::int16_t> textures) { model_.skinFamilies.push_back(std::move(textures)); }

// Stored relative to the bone's rest joint, in model axes.
void Rig::AddAttachment(int bone, V3 point) { model_.attachments.push_back({bone, ToModelAxes(point - joints_[bone])}); }

void Rig::AddController(int bone, int type, float start, float end, int number)
{
    int index = static_cast<int>(model_.controllers.size());
    model_.controllers.push_back({bone, type, start, end, number});
    // Bits 0..5 of type are the six value channels, and each set bit points that channel of the
    // bone at this controller; e.g. type 8 sets rotation x. Higher bits such as 0x8000 are passed
    // over here.
    for (int axis = 0; axis < 6; ++axis)
        if (type & (1 << axis))
            model_.bones[bone].controller[axis] = index;
}

void Rig::AddSequence(const std::string& label, float fps, int frames, const std::vector<KeyFrame>& keys, int group)
{
    StudioSequence sequence;
    sequence.label = label;
    sequence.fps = fps;
    sequence.group = group;
    size_t boneCount = model_.bones.size();
    // Each key as full per-bone offsets (rotation x y z, move x y z in model axes).
    std::vector<std::vector<std::array<float, 6>>> keyPoses;
    for (const KeyFrame& key : keys) {
        // Bones absent from a key keep a zero offset, that is, their rest value.
        std::vector<std::array<float, 6>> pose(boneCount, std::array<float, 6>{});
        for (const BoneMotion& m : key.motions) {
            V3 move = ToModelAxes(m.move);
            // The world-to-model mirror flips the sense of a swing.
            pose.at(m.bone) = {move.x, move.y, move.z, m.roll, -m.swing, m.turn};
        }
        keyPoses.push_back(pose);
    }
    for (int f = 0; f < frames; ++f) {
        size_t k = 0;
        // k is the last key whose frame is at or before f, assuming keys are sorted by frame.
        // Before the first key t clamps to 0; past the last key next equals k and span is 0, so
        // the pose holds. Needs at least one key.
        while (k + 1 < keys.size() && keys[k + 1].frame <= f)
            ++k;
        size_t next = std::min(k + 1, keys.size() - 1);
        float span = keys[next].frame - keys[k].frame;
        // With keys at 0 and 10, f = 2.5 gives t = 0.25, which is eased to 0.156.
        float t = span > 0 ? std::clamp((f - keys[k].frame) / span, 0.0f, 1.0f) : 0.0f;
        t = t * t * (3 - 2 * t); // ease in and out between keys
        std::vector<std::array<float, 6>> frame(boneCount);
        // Each frame is the bone's rest value plus the eased offset between the two keys.
        for (size_t b = 0; b < boneCount; ++b)
            for (int c = 0; c < 6; ++c)
                frame[b][c] = model_.bones[b].value[c] + keyPoses[k][b][c] + (keyPoses[next][b][c] - keyPoses[k][b][c]) * t;
        sequence.frames.push_back(frame);
    }
    model_.sequences.push_back(sequence);
}

namespace {
// Texture size behind a skin reference (the first family decides, as for drawing).
std::pair<int, int> SkinSize(const StudioModel& model, int skinRef)
{
    // Used to turn 0..1 texture coordinates into texel coordinates.
    const StudioTexture& t = model.textures.at(model.skinFamilies.at(0).at(skinRef));
    return {t.picture.Width(), t.picture.Height()};
}
} // namespace

StudioModel Rig::Build() const
{
    StudioModel model = model_;
    // Without families, texture i serves skin reference i.
    if (model.skinFamilies.empty()) {
        std::vector<std::int16_t> identity;
        for (size_t i = 0; i < model.textures.size(); ++i)
            identity.push_back(static_cast<std::int16_t>(i));
        model.skinFamilies.push_back(identity);
    }
    // Starts at 1 so that a rig without parts still gets one empty body part.
    int partCount = 1;
    for (const Part& p : parts_)
        partCount = std::max(partCount, p.bodyPart + 1);
    model.bodyParts.resize(partCount);
    for (int bp = 0; bp < partCount; ++bp) {
        StudioBodyPart& bodyPart = model.bodyParts[bp];
        bodyPart.name = bp < static_cast<int>(bodyPartNames_.size()) ? bodyPartNames_[bp] : "part" + std::to_string(bp);
        StudioSubModel sub;
        sub.name = bodyPart.name;
        int skinRefs = static_cast<int>(model.skinFamilies[0].size());
        for (int skin = 0; skin < skinRefs; ++skin) {
            StudioMesh mesh;
            mesh.skinRef = skin;
            auto [width, height] = SkinSize(model, skin);
            for (const Part& part : parts_) {
                if (part.bodyPart != bp)
                    continue;
                // Vertices and normals of this part, in its bone's space.
                int firstVertex = static_cast<int>(sub.vertices.size());
                int firstNormal = static_cast<int>(sub.normals.size());
                // A part joins this skin's mesh when any of its triangles has skinRef + material
                // equal to skin. All of its vertices are then appended again.
                bool used = false;
                for (int m : part.mesh.materials)
                    used = used || part.skinRef + m == skin;
                if (!used)
                    continue;
                for (const Vertex& v : part.mesh.vertices) {
                    // Positions become offsets from the part's bone joint, then model axes. Vertex
                    // and normal runs grow together, so their first indices match.
                    sub.vertices.push_back(ToModelAxes(v.position - joints_[part.bone]));
                    sub.vertexBones.push_back(static_cast<std::uint8_t>(part.bone));
                    sub.normals.push_back(ToModelAxes(v.normal));
                    sub.normalBones.push_back(static_cast<std::uint8_t>(part.bone));
                    ++mesh.normalCount;
                }
                auto corner = [&](int index) {
                    const Vertex& v = part.mesh.vertices[index];
                    // Texel coordinates: u = 0.5 on a 64-wide texture gives lround(31.5) = 32.
                    return std::array<std::int16_t, 4>{static_cast<std::int16_t>(firstVertex + index),
                                                       static_cast<std::int16_t>(firstNormal + index),
                                                       static_cast<std::int16_t>(std::lround(v.u * (width - 1))),
                                                       static_cast<std::int16_t>(std::lround(v.v * (height - 1)))};
                };
                const std::vector<int>& ix = part.mesh.indices;
                for (size_t t = 0; t < ix.size() / 3; ++t) {
                    if (part.skinRef + part.mesh.materials[t] != skin)
                        continue;
                    int a = ix[t * 3], b = ix[t * 3 + 1], c = ix[t * 3 + 2];
                    ++mesh.triangles;
                    // (a, b, c) followed by (b, d, c) is the quad strip a, b, c, d.
                    size_t u = t + 1;
                    // When the next triangle has the same skin, starts with b and ends with c,
                    // both go out as one four-corner strip counted as two triangles, and the
                    // second is skipped. Otherwise the triangle goes out as a three-corner fan.
                    if (u < ix.size() / 3 && part.skinRef + part.mesh.materials[u] == skin && ix[u * 3] == b &&
                        ix[u * 3 + 2] == c) {
                        mesh.commands.push_back({false, {corner(a), corner(b), corner(c), corner(ix[u * 3 + 1])}});
                        ++mesh.triangles;
                        ++t;
                        continue;
                    }
                    mesh.commands.push_back({true, {corner(a), corner(b), corner(c)}});
                }
            }
            // Normals are taken in runs per mesh, so every mesh gets its own copies.
            if (mesh.triangles > 0)
                sub.meshes.push_back(mesh);
            else if (mesh.normalCount > 0)
                throw std::logic_error("mesh normals without triangles");
        }
        // Per body part, more than 2048 vertices or normals, or more than 1000 triangles, stops
        // the build with the model and part names.
        if (sub.vertices.size() > 2048 || sub.normals.size() > 2048)
            throw std::runtime_error(model.name + ": body part " + bodyPart.name + " has too many vertices");
        int triangles = 0;
        for (const StudioMesh& m : sub.meshes)
            triangles += m.triangles;
        if (triangles > 1000)
            throw std::runtime_error(model.name + ": body part " + bodyPart.name + " has too many triangles");
        bodyPart.subModels.push_back(sub);
    }
    return model;
}
