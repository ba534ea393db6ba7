#pragma once
// A studio model as the game's files hold it, before it is laid out in bytes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/image.h"
#include "kit/mesh.h"

struct StudioBone {
    std::string name;
    int parent = -1;
    std::array<float, 6> value{};                                   // position x y z, rotation x y z (radians)
    std::array<float, 6> scale{1 / 32.0f, 1 / 32.0f, 1 / 32.0f, 1 / 8192.0f, 1 / 8192.0f, 1 / 8192.0f};
    std::array<int, 6> controller{-1, -1, -1, -1, -1, -1};
};

struct StudioController {
    int bone = 0;
    int type = 0; // 1, 2, 4 move; 8, 16, 32 rotate; 0x8000 wraps
    float start = 0, end = 0;
    int number = 0; // 0..3, 4 = mouth
};

struct StudioSequence {
    std::string label;
    float fps = 10;
    int group = 0; // sequence group: 0 in the main file, g in the "%02d.mdl" file g
    int motionType = 0, motionBone = 0;
    // frames[f][bone]: the bone's six values (as in StudioBone::value) at frame f.
    std::vector<std::vector<std::array<float, 6>>> frames;
};

struct StudioTexture {
    std::string name; // image file of the same name beside the model
    int flags = 0;    // 1 flat shading, 2 chrome
    Picture picture{1, 1};
};

struct StudioCommand {
    bool fan = true;
    std::vector<std::array<std::int16_t, 4>> vertices; // vertex, normal, s, t
};

struct StudioMesh {
    int skinRef = 0;
    int triangles = 0;
    int normalCount = 0;
    std::vector<StudioCommand> commands;
};

struct StudioSubModel {
    std::string name;
    std::vector<V3> vertices; // bone space
    std::vector<std::uint8_t> vertexBones;
    std::vector<V3> normals; // bone space, consecutive runs per mesh
    std::vector<std::uint8_t> normalBones;
    std::vector<StudioMesh> meshes;
};

struct StudioBodyPart {
    std::string name;
    std::vector<StudioSubModel> subModels;
};

struct StudioAttachment {
    int bone = 0;
    V3 origin;
};

struct StudioModel {
    std::string name;
    std::vector<StudioBone> bones; // parents before children
    std::vector<StudioController> controllers;
    std::vector<StudioSequence> sequences;
    std::vector<StudioTexture> textures;
    std::vector<std::vector<std::int16_t>> skinFamilies; // each row: texture index per skin reference
    std::vector<StudioBodyPart> bodyParts;
    std::vector<StudioAttachment> attachments;
    bool textureCompanion = false; // textures and skins go into "<name>T.mdl"
};

struct StudioFiles {
    std::vector<std::uint8_t> main, textures; // textures empty without a companion
    std::vector<std::vector<std::uint8_t>> groups; // groups[g - 1] is sequence group g
};

// Lays the model out in the game's binary layout.
StudioFiles LayOutStudioModel(const StudioModel& model);
// Writes "<base>.mdl", "<base>T.mdl", "<base>01.mdl"... and the texture images.
void WriteStudioModel(const StudioModel& model, const std::filesystem::path& folder, const std::string& base);
// Run-length stream of one animated value track (cells of 16 bits).
std::vector<std::uint16_t> EncodeAnimationTrack(const std::vector<std::int16_t>& values);
