/*
 * Poses a skeleton for one frame. Controller settings become per-controller adjustments. Each
 * bone's rotation and position are decoded from its animation records and interpolated within the
 * frame, and up to four blends are mixed. The local transforms are then chained from parent to
 * child, and attachments are placed. ComputeAdjustments runs before any blend is posed because
 * BoneRotation and BonePosition add its results.
 */
#include "render/studio_pose.h"

#include <algorithm>
#include <cmath>

#include "render/animated_model.h"
#include "render/studio_stream.h"

namespace kollo2 {

namespace studio {

PoseWorkspace& SharedPoseWorkspace()
{
    // One workspace serves every caller of this function, so its contents last only until the next
    // pose is written into it.
    static PoseWorkspace workspace;
    return workspace;
}

AnimationBlock LocateAnimation(const ModelImages& images, int sequence)
{
    // A model without bones passes the load checks whatever its offsets hold.
    const Sequence seq = SequenceAt(images.main, sequence);
    const int group = seq.Group();
    // Group 0's records sit in the main file; any other group's records are in that group's own
    // image, at the base AnimationBase gives.
    const ModelImage image = group == 0 ? images.main : images.groups[static_cast<size_t>(group)];
    return {image, static_cast<size_t>(AnimationBase(images.main, seq))};
}

} // namespace studio

namespace {

using namespace studio;

constexpr double DegreesToRadians = 0.017453292519943295;

void ComputeAdjustments(AnimatedModel& model)
{
    ModelImage main = model.Main();
    for (int j = 0; j < HeaderOf(main).ControllerCount(); ++j) {
        BoneController controller = ControllerAt(main, j);
        int number = controller.Number();
        float start = controller.Start(), end = controller.End();
        float value;
        // Numbers 0..3 read the matching controller setting; any higher number is driven by the
        // mouth value.
        if (number <= 3) {
            float setting = model.controllers[static_cast<size_t>(number)];
            if (controller.Type() & WrapsFullTurn) {
                // Wrapping controllers map 0..256 onto a full turn from start: a setting of 128
                // gives start + 180 degrees.
                value = setting * (360.0f / 256.0f) + start;
            } else {
                // Other controllers span start..end linearly: a setting of 51 gives t = 0.2, so
                // the value is 0.8 start + 0.2 end.
                float t = std::clamp(setting / 255.0f, 0.0f, 1.0f);
                value = (1.0f - t) * start + t * end;
            }
        } else {
            // A mouth of 32 gives t = 0.5; a mouth of 64 or more reaches end.
            float t = std::min(model.mouth / 64.0f, 1.0f);
            value = (1.0f - t) * start + t * end;
        }
        // Rotations are stored in radians so they add straight onto bone angles. A type with
        // neither rotation nor move bits leaves its adjustment unchanged.
        if (controller.Type() & RotationTypes)
            model.adjustments[static_cast<size_t>(j)] = static_cast<float>(value * DegreesToRadians);
        else if (controller.Type() & (MoveX | MoveY | MoveZ))
            model.adjustments[static_cast<size_t>(j)] = value;
    }
}

// One animated component of a bone at frame k: the cells of this frame and the
// next, or nothing when the component keeps its default.
class ComponentStream {
public:
    ComponentStream(ModelImage image, size_t record, int component)
    {
        if (image.empty()) // no sequence: every component keeps its default
            return;
        // A record holds one 16-bit offset per component, counted in bytes from the record itself;
        // zero means the component is not animated.
        uint16_t offset = ReadUShort(image.data() + record + 2 * component);
        if (offset == 0)
            return;
        // The start is clamped to the image end, so a stream past it just has zero cells; each
        // cell is 2 bytes.
        size_t start = std::min(record + offset, image.size());
        stream_ = image.data() + start;
        cells_ = static_cast<int64_t>((image.size() - start) / 2);
    }
    // False for a component that is not animated.
    bool Find(int64_t frame, RunPosition& run) const { return stream_ && FindRun(stream_, cells_, frame, run); }
    float Value(int64_t cell) const { return CellValue(stream_, cell); }

private:
    const uint8_t* stream_ = nullptr;
    int64_t cells_ = 0;
};

struct FramePoint {
    int64_t k; // whole frame
    float s;   // fraction toward the next
};

Quaternion BoneRotation(const AnimatedModel& model, Bone bone, ModelImage image, size_t record, FramePoint at)
{
    Vector3 angle1, angle2;
    float* a1[3] = {&angle1.x, &angle1.y, &angle1.z};
    float* a2[3] = {&angle2.x, &angle2.y, &angle2.z};
    // Rotations are components 3..5. Angles for both this frame and the next are built so the pose
    // can slerp between them.
    for (int r = 0; r < 3; ++r) {
        int c = 3 + r;
        float first = 0.0f, second = 0.0f;
        ComponentStream stream(image, record, c);
        RunPosition run;
        if (stream.Find(at.k, run)) {
            CellPair cells = RotationCells(run);
            first = stream.Value(cells.first);
            second = stream.Value(cells.second);
        }
        *a1[r] = bone.Value(c) + first * bone.Scale(c);
        *a2[r] = bone.Value(c) + second * bone.Scale(c);
        if (int index = bone.Controller(c); index != -1) {
            *a1[r] += model.adjustments[static_cast<size_t>(index)];
            *a2[r] += model.adjustments[static_cast<size_t>(index)];
        }
    }
    // When both frames give the same angles within 0.001, the slerp is skipped.
    bool same = std::fabs(angle1.x - angle2.x) <= 0.001f && std::fabs(angle1.y - angle2.y) <= 0.001f &&
                std::fabs(angle1.z - angle2.z) <= 0.001f;
    Quaternion q1 = AnglesToQuaternion(angle1);
    return same ? q1 : Slerp(q1, AnglesToQuaternion(angle2), at.s);
}

Vector3 BonePosition(const AnimatedModel& model, Bone bone, ModelImage image, size_t record, FramePoint at)
{
    float position[3];
    for (int c = 0; c < 3; ++c) {
        position[c] = bone.Value(c);
        ComponentStream stream(image, record, c);
        RunPosition run;
        if (stream.Find(at.k, run)) {
            CellPair cells = PositionCells(run);
            float value = stream.Value(cells.first);
            // A negative second cell means there is no next value, so the position holds the
            // first.
            if (cells.second >= 0)
                value = value * (1.0f - at.s) + at.s * stream.Value(cells.second);
            position[c] += value * bone.Scale(c);
        }
        if (int index = bone.Controller(c); index != -1)
            position[c] += model.adjustments[static_cast<size_t>(index)];
    }
    return {position[0], position[1], position[2]};
}

// Poses blend `blend` of the current sequence into set `set` of the workspace.
void PoseBlend(const AnimatedModel& model, const AnimationBlock& block, int blend, FramePoint at, int motionType,
               int motionBone, PoseWorkspace& ws, int set)
{
    ModelImage main = model.Main();
    int bones = HeaderOf(main).BoneCount();
    for (int i = 0; i < bones; ++i) {
        Bone bone = BoneAt(main, i);
        // Records are laid out blend by blend, one per bone: with 10 bones, blend 1 of bone 3 sits
        // at offset + 12 x 13 = offset + 156.
        size_t record = block.offset + AnimRecordSize * static_cast<size_t>(blend * bones + i);
        ws.rotations[static_cast<size_t>(set)][static_cast<size_t>(i)] =
            BoneRotation(model, bone, block.image, record, at);
        ws.positions[static_cast<size_t>(set)][static_cast<size_t>(i)] =
            BonePosition(model, bone, block.image, record, at);
    }
    // The motion bone's position on the sequence's motion axes is zeroed in this set.
    if (bones > 0) {
        Vector3& p = ws.positions[static_cast<size_t>(set)][static_cast<size_t>(motionBone)];
        if (motionType & MoveX)
            p.x = 0.0f;
        if (motionType & MoveY)
            p.y = 0.0f;
        if (motionType & MoveZ)
            p.z = 0.0f;
    }
}

// Set `into` becomes the blend from set `into` toward set `from` by t.
void CombineSets(PoseWorkspace& ws, int bones, int into, int from, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    auto& q1 = ws.rotations[static_cast<size_t>(into)];
    auto& q2 = ws.rotations[static_cast<size_t>(from)];
    auto& p1 = ws.positions[static_cast<size_t>(into)];
    auto& p2 = ws.positions[static_cast<size_t>(from)];
    for (size_t i = 0; i < static_cast<size_t>(bones); ++i) {
        q1[i] = Slerp(q1[i], q2[i], t);
        p1[i] = p1[i] * (1.0f - t) + p2[i] * t;
    }
}

FramePoint FrameToPose(float frame, int frameCount)
{
    // The load-time checks covered frames 0..last.
    int64_t last = std::max(int64_t{frameCount} - 2, int64_t{0});
    float f = frame >= 0.0f ? frame : 0.0f; // also catches a frame that is not a number
    // Frames past last stop at it. With 10 frames last is 8, so frame 3.25 gives k = 3, s = 0.25,
    // while 8.6 gives k = 8, s = 0.6 and 12.3 gives k = 8, s = 1.
    int64_t k = f < static_cast<float>(last) ? static_cast<int64_t>(f) : last;
    return {k, std::clamp(f - static_cast<float>(k), 0.0f, 1.0f)};
}

} // namespace

void PoseModel(AnimatedModel& model, PoseWorkspace& ws)
{
    ModelImage main = model.Main();
    Header header = HeaderOf(main);
    int bones = header.BoneCount();
    // An out-of-range sequence falls back to 0, and that value is written back to the model.
    if (model.sequence < 0 || model.sequence >= header.SequenceCount())
        model.sequence = 0;
    ComputeAdjustments(model);

    if (header.SequenceCount() > 0) {
        Sequence seq = SequenceAt(main, model.sequence);
        AnimationBlock block = LocateAnimation(model.model->images, model.sequence);
        FramePoint at = FrameToPose(model.frame, seq.FrameCount());
        int blends = seq.BlendCount();
        PoseBlend(model, block, 0, at, seq.MotionType(), seq.MotionBone(), ws, 0);
        // Two blends mix sets 0 and 1 by blending[0]. Four blends mix 0 with 1 and 2 with 3 by
        // blending[0], then mix the two results by blending[1]. A setting of 128 gives t of about
        // 0.502.
        if (blends > 1) {
            PoseBlend(model, block, 1, at, seq.MotionType(), seq.MotionBone(), ws, 1);
            CombineSets(ws, bones, 0, 1, model.blending[0] / 255.0f);
            if (blends >= 4) {
                PoseBlend(model, block, 2, at, seq.MotionType(), seq.MotionBone(), ws, 2);
                PoseBlend(model, block, 3, at, seq.MotionType(), seq.MotionBone(), ws, 3);
                CombineSets(ws, bones, 2, 3, model.blending[0] / 255.0f);
                CombineSets(ws, bones, 0, 2, model.blending[1] / 255.0f);
            }
        }
    } else {
        // With no sequences, an empty block makes every component keep the bone's default value
        // plus its adjustment.
        PoseBlend(model, AnimationBlock{}, 0, {0, 0.0f}, 0, 0, ws, 0);
    }

    for (int i = 0; i < bones; ++i) {
        // Reading the parent's transform needs each parent to come before its children in the bone
        // table; parent -1 marks a root.
        BoneMatrix local = QuaternionMatrix(ws.rotations[0][static_cast<size_t>(i)], ws.positions[0][static_cast<size_t>(i)]);
        int parent = BoneAt(main, i).Parent();
        ws.boneTransforms[static_cast<size_t>(i)] =
            parent == -1 ? local : Concatenate(ws.boneTransforms[static_cast<size_t>(parent)], local);
    }

    // Attachments beyond MaxAttachments are not posed; each origin is carried from its bone's
    // space into the space of the bone transforms.
    int attachments = std::min(header.AttachmentCount(), MaxAttachments);
    for (int i = 0; i < attachments; ++i) {
        Attachment attachment = AttachmentAt(main, i);
        model.attachments[static_cast<size_t>(i)] =
            TransformPoint(ws.boneTransforms[static_cast<size_t>(attachment.Bone())], attachment.Origin());
    }
}

} // namespace kollo2
