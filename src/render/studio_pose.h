#pragma once
// Posing a studio model: bone controller values, the animation streams of one,
// two or four blends, the bone transforms and the attachment points. Posing
// and drawing share one workspace for the whole program (one model at a time).
#include <array>
#include <vector>

#include "platform/device.h"
#include "render/studio_layout.h"
#include "render/studio_math.h"

namespace kollo2 {

class AnimatedModel;

namespace studio {

struct PoseWorkspace {
    std::array<BoneMatrix, MaxBones> boneTransforms;
    std::array<Vector3, MaxBones> boneLights;
    // Positions and rotations of up to four blends before they are combined.
    std::array<std::array<Vector3, MaxBones>, 4> positions;
    std::array<std::array<Quaternion, MaxBones>, 4> rotations;
    std::array<Vector3, MaxVertices> vertices; // of the sub-model being drawn
    std::array<Vector3, MaxNormals> lightValues;
    std::vector<WorldVertex> command; // drawing vertices of one triangle command
};

PoseWorkspace& SharedPoseWorkspace();

// The animation records of a sequence and the image they lie in.
struct AnimationBlock {
    ModelImage image;
    size_t offset = 0;
};
AnimationBlock LocateAnimation(const ModelImages& images, int sequence);

} // namespace studio

// Fills the workspace's bone transforms and the model's adjustments and
// attachments for the current sequence and frame.
void PoseModel(AnimatedModel& model, studio::PoseWorkspace& workspace);

} // namespace kollo2
