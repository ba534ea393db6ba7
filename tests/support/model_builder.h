#pragma once
// Builds small studio model files in memory for the tests: the same layout the
// game reads, with only what a test asks for.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vector3.h"

namespace kollo2 {

namespace testmodel {

using Cells = std::vector<uint16_t>;

// One run: header (valid, total) and its values.
Cells RunCells(int valid, int total, std::vector<int16_t> values);
Cells Concat(std::vector<Cells> runs);

struct Bone {
    std::string name = "bone";
    int parent = -1;
    std::array<int, 6> controllers{-1, -1, -1, -1, -1, -1};
    std::array<float, 6> values{};
    std::array<float, 6> scales{1, 1, 1, 1, 1, 1};
};

struct Controller {
    int bone = 0;
    int type = 0;
    float start = 0, end = 0;
    int number = 0;
};

struct Sequence {
    std::string label = "idle";
    float fps = 10.0f;
    int frames = 1;
    int motionType = 0, motionBone = 0;
    int blends = 1;
    std::array<int, 2> blendType{};
    std::array<float, 2> blendStart{}, blendEnd{};
    int group = 0;
    // streams[blend][bone][component]; an empty stream is not animated.
    std::vector<std::vector<std::array<Cells, 6>>> streams;
};

struct Texture {
    std::string name = "skin.bmp";
    int flags = 0;
    int width = 64, height = 64;
};

struct Mesh {
    int skinRef = 0;
    int normalCount = 0;
    // Each command: vertex entries of (vertex, normal, s, t); negative count = fan.
    struct Command {
        bool fan = false;
        std::vector<std::array<int16_t, 4>> vertices;
    };
    std::vector<Command> commands;
};

struct SubModel {
    std::vector<Vector3> vertices;
    std::vector<uint8_t> vertexBones;
    std::vector<Vector3> normals;
    std::vector<uint8_t> normalBones;
    std::vector<Mesh> meshes;
};

struct BodyPart {
    std::string name = "body";
    int base = 1;
    std::vector<SubModel> subModels;
};

struct Attachment {
    int bone = 0;
    Vector3 origin;
};

struct Model {
    std::vector<Bone> bones;
    std::vector<Controller> controllers;
    std::vector<Sequence> sequences;
    int groupCount = 1;
    std::vector<Texture> textures;
    std::vector<std::vector<int16_t>> skinFamilies; // rows of texture indices
    std::vector<BodyPart> bodyParts;
    std::vector<Attachment> attachments;
};

// The main file; without textures (and skins) when they go to a companion.
std::vector<uint8_t> BuildMain(const Model& model, bool withTextures = true);
// A "T.mdl" companion holding the textures and skins.
std::vector<uint8_t> BuildTextureFile(const Model& model);
// Sequence-group file g with the animation of that group's sequences.
std::vector<uint8_t> BuildGroupFile(const Model& model, int group);

// Gives bone `bone` of the sequence's blend `blend` an animated component
// (0..2 position x, y, z; 3..5 rotation x, y, z).
void Animate(Sequence& sequence, int bone, int component, Cells cells, int blend = 0);

// A small complete model: two bones, one sub-model of one strip, one texture.
Model SimpleModel();

} // namespace testmodel

} // namespace kollo2
