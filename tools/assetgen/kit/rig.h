#pragma once
// Characters for studio models: rigid parts on a bone hierarchy, posed by a few
// key frames per sequence. Everything is authored in the game's world axes as
// the model stands at rest (y up, facing +z, +x to its right); the rig turns it
// into the model's own axes (x forward, y left, z up).
#include <string>
#include <vector>

#include "kit/mesh.h"
#include "kit/studio_model.h"

// How one bone differs from rest in a key frame. Angles in radians.
struct BoneMotion {
    BoneMotion(int bone, float swing = 0, float roll = 0, float turn = 0, V3 move = {})
        : bone(bone), swing(swing), roll(roll), turn(turn), move(move)
    {
    }
    int bone = 0;
    float swing = 0; // a hanging limb swings its end forward for positive values
    float roll = 0;  // about the forward axis; positive lifts the right side
    float turn = 0;  // about the up axis
    V3 move;         // shift of the joint, world axes
};

struct KeyFrame {
    float frame = 0;
    std::vector<BoneMotion> motions;
};

class Rig {
public:
    explicit Rig(std::string name);
    int AddBone(const std::string& name, int parent, V3 joint);
    void AddPart(int bone, const Mesh& mesh, int skinRef, int bodyPart = 0);
    int AddTexture(const std::string& name, const Picture& picture, int flags = 0);
    void AddSkinFamily(std::vector<std::int16_t> textures);
    void AddAttachment(int bone, V3 point);
    void AddController(int bone, int type, float start, float end, int number);
    // Frames are interpolated linearly between the keys; a looping sequence
    // should end on a copy of its first key.
    void AddSequence(const std::string& label, float fps, int frames, const std::vector<KeyFrame>& keys,
                     int group = 0);
    void UseTextureCompanion() { model_.textureCompanion = true; }
    void SetBodyPartNames(std::vector<std::string> names) { bodyPartNames_ = std::move(names); }

    StudioModel Build() const;

private:
    struct Part {
        int bone, skinRef, bodyPart;
        Mesh mesh;
    };
    StudioModel model_;
    std::vector<V3> joints_; // rest positions, world axes
    std::vector<Part> parts_;
    std::vector<std::string> bodyPartNames_;
};

// World axes (y up, facing +z) to the model's (x forward, y left, z up).
V3 ToModelAxes(V3 world);
