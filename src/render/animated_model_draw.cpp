// Drawing an animated model: the world matrix from its motion frame, then each
// body part's chosen sub-model expanded into triangle lists, lit by the fixed
// model light and textured by name from the model texture cache.
#include <algorithm>
#include <cstdint>

#include "render/animated_model.h"
#include "render/studio_lighting.h"
#include "render/studio_pose.h"
#include "render/studio_triangles.h"
#include "render/texture_cache.h"

namespace kollo2 {

namespace {

using namespace studio;

// The models were built lying down and facing along another axis: the game
// stands them up by these two turns (1.57, as the models were made for).
constexpr float StandUpTurn = 1.57f;

// Turns a copy of the motion frame twice by StandUpTurn. Its third, second and first axes become
// the first three rows, with the position as the fourth. The scaling matrix is multiplied on the
// left.
Matrix4 ModelWorldMatrix(const MotionFrame& motion, const Vector3& scale)
{
    // This is a copy, so the stand-up turns never alter the instance's own motion frame.
    MotionFrame frame = motion;
    frame.RotateAbout(frame.thirdAxis, StandUpTurn);
    frame.RotateAbout(frame.firstAxis, StandUpTurn);
    Matrix4 axes = Matrix4::Identity();
    const Vector3 rows[4] = {frame.thirdAxis, frame.secondAxis, frame.firstAxis, frame.position};
    for (int r = 0; r < 4; ++r) {
        axes.m[r][0] = rows[r].x;
        axes.m[r][1] = rows[r].y;
        axes.m[r][2] = rows[r].z;
    }
    return Matrix4::Scaling(scale.x, scale.y, scale.z) * axes;
}

SubModel ChooseSubModel(ModelImage main, int bodyPart, int body)
{
    // An index greater than the body part count falls back to part 0.
    BodyPart part = BodyPartAt(main, bodyPart > HeaderOf(main).BodyPartCount() ? 0 : bodyPart);
    int64_t count = part.SubModelCount();
    // The body number picks one sub-model per part: it is divided by the part's base and taken
    // modulo the sub-model count. For example, body 7, base 3 and 2 sub-models give (7 / 3) % 2 =
    // 0.
    int64_t index = (int64_t{body} / part.Base()) % count;
    // A negative body gives a negative remainder in C++, which this moves back into 0..count-1.
    if (index < 0)
        index += count;
    return SubModelAt(main, part, static_cast<int>(index));
}

TextureEntry MeshTexture(ModelImage textures, int skinRow, Mesh mesh)
{
    return TextureAt(textures, SkinEntry(textures, skinRow, mesh.SkinRef()));
}

WorldVertex DrawingVertex(const uint8_t* entry, const PoseWorkspace& ws, float uFactor, float vFactor)
{
    // Each command vertex holds four shorts: vertex index, normal index, then u and v in texels.
    // The factors scale u and v to 0..1.
    int16_t vertex = ReadShort(entry), normal = ReadShort(entry + 2);
    const Vector3& p = ws.vertices[static_cast<size_t>(vertex)];
    const Vector3& light = ws.lightValues[static_cast<size_t>(normal)];
    // Each light component is scaled by 255 and masked to a byte, so 1.2 gives 306 & 0xff = 50.
    auto channel = [](float value) { return static_cast<uint32_t>(static_cast<int>(value * 255.0f)) & 0xff; };
    return {p.x,
            -p.y, // the model's y is mirrored
            p.z,
            MakeColor(255, channel(light.x), channel(light.y), channel(light.z)),
            ReadShort(entry + 4) * uFactor,
            ReadShort(entry + 6) * vFactor};
}

// Appends the mesh's triangles at triangle `triangles` of the buffer.
void ExpandMesh(ModelImage main, Mesh mesh, const PoseWorkspace& ws, float uFactor, float vFactor,
                std::vector<WorldVertex>& scratch, VertexBuffer& buffer, int& triangles)
{
    // The buffer is locked once per mesh and unlocked after the loop, including when the capacity
    // check ends it early.
    WorldVertex* out = reinterpret_cast<WorldVertex*>(buffer.Lock());
    // Capacity is counted in triangles.
    int capacity = static_cast<int>(buffer.VertexCount() / 3);
    const uint8_t* command = main.data() + mesh.CommandOffset();
    for (;;) {
        // Each command starts with a count: a positive count is a strip, a negative count is a fan
        // of that many vertices, and 0 ends the mesh.
        int n = ReadShort(command);
        command += 2;
        if (n == 0)
            break;
        int count = n > 0 ? n : -n;
        // scratch grows to the longest command seen and is reused across commands and meshes.
        if (scratch.size() < static_cast<size_t>(count))
            scratch.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i, command += CommandVertexSize)
            scratch[static_cast<size_t>(i)] = DrawingVertex(command, ws, uFactor, vFactor);
        // A strip or fan of count vertices makes count - 2 triangles. A command that would not fit
        // ends this mesh.
        if (triangles + std::max(count - 2, 0) > capacity)
            break; // the buffer was sized for this model; never write past it
        WorldVertex* at = out + 3 * triangles;
        // The returned count is added to triangles, moving the write position for the next
        // command.
        triangles += n > 0 ? AppendStrip(scratch.data(), count, at) : AppendFan(scratch.data(), count, at);
    }
    buffer.Unlock();
}

// Sets opaque, depth-tested, depth-writing Gouraud drawing with the texture colour only and linear
// filtering. It runs before each mesh.
void SetMeshStates(Device& device, const Texture* texture)
{
    device.SetState(RenderState::AlphaTestEnable, false);
    device.SetState(RenderState::AlphaBlendEnable, false);
    device.SetState(RenderState::ShadeMode, ShadeMode::Gouraud);
    device.SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg1);
    device.SetStage0(TextureStageState::MipFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
    device.SetState(RenderState::ZWriteEnable, true);
    device.SetState(RenderState::ZEnable, true);
    device.SetTexture(0, texture);
    device.SetState(RenderState::DitherEnable, true);
}

} // namespace

void AnimatedModel::DrawModel(Device& device, TextureCaches& textures)
{
    // A hidden instance, or one with no model or no buffer, returns before any device state is
    // touched.
    if (!visible || !model || !vertexBuffer)
        return;
    device.SetTransform(TransformType::World, ModelWorldMatrix(motion, scale));
    ModelImage main = Main();
    if (HeaderOf(main).BodyPartCount() == 0)
        return;
    // PoseModel fills the shared workspace from this instance's settings, so its contents hold
    // only for this draw. Each bone then gets a light vector.
    PoseWorkspace& ws = SharedPoseWorkspace();
    PoseModel(*this, ws);
    for (int i = 0; i < HeaderOf(main).BoneCount(); ++i)
        ws.boneLights[static_cast<size_t>(i)] = BoneLightVector(ws.boneTransforms[static_cast<size_t>(i)]);

    ModelImage texImage = Textures();
    // Only a family the table holds: a negative skin would read before it.
    int skinRow = skin > 0 && skin < HeaderOf(texImage).SkinFamilyCount() ? skin : 0;
    for (int b = 0; b < HeaderOf(main).BodyPartCount(); ++b) {
        SubModel sub = ChooseSubModel(main, b, body);
        const uint8_t* vertexBones = main.data() + sub.VertexBoneOffset();
        // Each vertex is moved by its bone's transform. The bone index is one byte per vertex, and
        // positions are 12 bytes apart.
        for (int i = 0; i < sub.VertexCount(); ++i)
            ws.vertices[static_cast<size_t>(i)] =
                TransformPoint(ws.boneTransforms[vertexBones[i]], ReadVector(main.data() + sub.VertexOffset() + 12 * i));

        const uint8_t* normalBones = main.data() + sub.NormalBoneOffset();
        // normal runs across every mesh of the sub-model, because normals are stored per sub-model
        // in mesh order.
        int normal = 0;
        for (int m = 0; m < sub.MeshCount(); ++m) {
            Mesh mesh = MeshAt(main, sub, m);
            // The texture flags go into LightValue, so a normal's light depends on its mesh's
            // texture.
            int32_t flags = MeshTexture(texImage, skinRow, mesh).Flags();
            for (int i = 0; i < mesh.NormalCount(); ++i, ++normal)
                ws.lightValues[static_cast<size_t>(normal)] =
                    LightValue(ReadVector(main.data() + sub.NormalOffset() + 12 * normal),
                               ws.boneLights[normalBones[normal]], flags);
        }

        // triangles restarts at 0 for each body part, so each part refills the buffer from its
        // start. Every mesh is drawn before the next part overwrites it.
        int triangles = 0;
        for (int m = 0; m < sub.MeshCount(); ++m) {
            Mesh mesh = MeshAt(main, sub, m);
            TextureEntry texture = MeshTexture(texImage, skinRow, mesh);
            int start = triangles;
            // A chrome mesh expands nothing, so its texture is bound but no draw follows.
            if (!(texture.Flags() & Chrome))
                ExpandMesh(main, mesh, ws, 1.0f / static_cast<float>(texture.Width()),
                           1.0f / static_cast<float>(texture.Height()), ws.command, *vertexBuffer, triangles);
            std::string name(texture.Name());
            // The texture is found by name in the model cache and recorded as the last bound name.
            SetMeshStates(device, textures.model.Slot(FindTexture(textures.model, name)));
            textures.lastTextureName = name;
            if (triangles > start)
                device.DrawPrimitive(*vertexBuffer, PrimitiveType::TriangleList, static_cast<uint32_t>(start * 3),
                                     static_cast<uint32_t>(triangles - start));
        }
    }
    // Puts the world transform back to identity for whatever is drawn next.
    device.SetTransform(TransformType::World, Matrix4::Identity());
}

} // namespace kollo2
