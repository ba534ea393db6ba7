#pragma once
// Views over the tables of a studio model file image. Models are used in place:
// every view reads its fields straight from the bytes at its record, and every
// offset is relative to the start of the image it was read from. The loader
// checks all counts and offsets first (studio_check.h), so the views trust them.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "core/vector3.h"

namespace kollo2 {

static_assert(std::endian::native == std::endian::little, "model files are little-endian");

using ModelImage = std::span<const uint8_t>;

namespace studio {

// The fixed workspaces of posing and drawing hold this much; larger models are
// refused when they load.
constexpr int MaxBones = 128;
constexpr int MaxVertices = 2048; // per sub-model
constexpr int MaxNormals = 2048;  // per sub-model
constexpr int MaxControllers = 8; // bone controller table entries
constexpr int MaxGroups = 32;
constexpr int MaxAttachments = 10; // more are kept in the file but not posed

// The images of one model: the main file, the one holding the textures and
// skins (the main file itself or its "T.mdl" companion) and the sequence-group
// files (slot 0 unused: group 0 lives in the main file).
struct ModelImages {
    ModelImage main;
    ModelImage texture;
    std::array<ModelImage, MaxGroups> groups{};
};

inline int32_t ReadInt(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline float ReadFloat(const uint8_t* p)
{
    float v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline int16_t ReadShort(const uint8_t* p)
{
    int16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline uint16_t ReadUShort(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline Vector3 ReadVector(const uint8_t* p) { return {ReadFloat(p), ReadFloat(p + 4), ReadFloat(p + 8)}; }
// A fixed-size text field; a name that fills its field has no NUL and ends there.
inline std::string_view ReadName(const uint8_t* p, size_t field)
{
    const char* s = reinterpret_cast<const char*>(p);
    return {s, strnlen(s, field)};
}

constexpr size_t HeaderSize = 220;
constexpr size_t BoneSize = 112;
constexpr size_t ControllerSize = 24;
constexpr size_t SequenceSize = 176;
constexpr size_t GroupSize = 104;
constexpr size_t TextureSize = 80;
constexpr size_t BodyPartSize = 76;
constexpr size_t SubModelSize = 112;
constexpr size_t MeshSize = 20;
constexpr size_t AttachmentSize = 88;
constexpr size_t AnimRecordSize = 12;
constexpr size_t CommandVertexSize = 8;

// Controller and blend type bits.
constexpr int32_t MoveX = 1, MoveY = 2, MoveZ = 4;
constexpr int32_t RotateX = 8, RotateY = 16, RotateZ = 32;
constexpr int32_t RotationTypes = RotateX | RotateY | RotateZ;
constexpr int32_t WrapsFullTurn = 0x8000;
constexpr int32_t MouthController = 4;

// Texture flags.
constexpr int32_t FlatShading = 1;
constexpr int32_t Chrome = 2;

struct Header {
    const uint8_t* p;
    int32_t BoneCount() const { return ReadInt(p + 140); }
    int32_t BoneOffset() const { return ReadInt(p + 144); }
    int32_t ControllerCount() const { return ReadInt(p + 148); }
    int32_t ControllerOffset() const { return ReadInt(p + 152); }
    int32_t SequenceCount() const { return ReadInt(p + 164); }
    int32_t SequenceOffset() const { return ReadInt(p + 168); }
    int32_t GroupCount() const { return ReadInt(p + 172); }
    int32_t GroupOffset() const { return ReadInt(p + 176); }
    int32_t TextureCount() const { return ReadInt(p + 180); }
    int32_t TextureOffset() const { return ReadInt(p + 184); }
    int32_t SkinRefCount() const { return ReadInt(p + 192); }
    int32_t SkinFamilyCount() const { return ReadInt(p + 196); }
    int32_t SkinOffset() const { return ReadInt(p + 200); }
    int32_t BodyPartCount() const { return ReadInt(p + 204); }
    int32_t BodyPartOffset() const { return ReadInt(p + 208); }
    int32_t AttachmentCount() const { return ReadInt(p + 212); }
    int32_t AttachmentOffset() const { return ReadInt(p + 216); }
};

// Component c: 0..2 position x, y, z; 3..5 rotation x, y, z.
struct Bone {
    const uint8_t* p;
    std::string_view Name() const { return ReadName(p, 32); }
    int32_t Parent() const { return ReadInt(p + 32); }
    int32_t Controller(int c) const { return ReadInt(p + 40 + 4 * c); }
    float Value(int c) const { return ReadFloat(p + 64 + 4 * c); }
    float Scale(int c) const { return ReadFloat(p + 88 + 4 * c); }
};

struct BoneController {
    const uint8_t* p;
    int32_t Bone() const { return ReadInt(p); }
    int32_t Type() const { return ReadInt(p + 4); }
    float Start() const { return ReadFloat(p + 8); }
    float End() const { return ReadFloat(p + 12); }
    int32_t Number() const { return ReadInt(p + 20); }
};

struct Sequence {
    const uint8_t* p;
    std::string_view Label() const { return ReadName(p, 32); }
    float FramesPerSecond() const { return ReadFloat(p + 32); }
    int32_t FrameCount() const { return ReadInt(p + 56); }
    int32_t MotionType() const { return ReadInt(p + 68); }
    int32_t MotionBone() const { return ReadInt(p + 72); }
    int32_t BlendCount() const { return ReadInt(p + 120); }
    int32_t AnimOffset() const { return ReadInt(p + 124); }
    int32_t BlendType(int i) const { return ReadInt(p + 128 + 4 * i); }
    float BlendStart(int i) const { return ReadFloat(p + 136 + 4 * i); }
    float BlendEnd(int i) const { return ReadFloat(p + 144 + 4 * i); }
    int32_t Group() const { return ReadInt(p + 156); }
};

struct SequenceGroup {
    const uint8_t* p;
    int32_t DataOffset() const { return ReadInt(p + 100); }
};

struct TextureEntry {
    const uint8_t* p;
    std::string_view Name() const { return ReadName(p, 64); }
    int32_t Flags() const { return ReadInt(p + 64); }
    int32_t Width() const { return ReadInt(p + 68); }
    int32_t Height() const { return ReadInt(p + 72); }
};

struct BodyPart {
    const uint8_t* p;
    std::string_view Name() const { return ReadName(p, 64); }
    int32_t SubModelCount() const { return ReadInt(p + 64); }
    int32_t Base() const { return ReadInt(p + 68); }
    int32_t SubModelOffset() const { return ReadInt(p + 72); }
};

struct SubModel {
    const uint8_t* p;
    std::string_view Name() const { return ReadName(p, 64); }
    int32_t MeshCount() const { return ReadInt(p + 72); }
    int32_t MeshOffset() const { return ReadInt(p + 76); }
    int32_t VertexCount() const { return ReadInt(p + 80); }
    int32_t VertexBoneOffset() const { return ReadInt(p + 84); }
    int32_t VertexOffset() const { return ReadInt(p + 88); }
    int32_t NormalBoneOffset() const { return ReadInt(p + 96); }
    int32_t NormalOffset() const { return ReadInt(p + 100); }
};

struct Mesh {
    const uint8_t* p;
    int32_t TriangleCount() const { return ReadInt(p); }
    int32_t CommandOffset() const { return ReadInt(p + 4); }
    int32_t SkinRef() const { return ReadInt(p + 8); }
    int32_t NormalCount() const { return ReadInt(p + 12); }
};

struct Attachment {
    const uint8_t* p;
    int32_t Bone() const { return ReadInt(p + 36); }
    Vector3 Origin() const { return ReadVector(p + 40); }
};

// Table access on an image whose tables were checked.
inline Header HeaderOf(ModelImage image) { return {image.data()}; }
inline Bone BoneAt(ModelImage image, int i) { return {image.data() + HeaderOf(image).BoneOffset() + BoneSize * i}; }
inline BoneController ControllerAt(ModelImage image, int i)
{
    return {image.data() + HeaderOf(image).ControllerOffset() + ControllerSize * i};
}
inline Sequence SequenceAt(ModelImage image, int i)
{
    return {image.data() + HeaderOf(image).SequenceOffset() + SequenceSize * i};
}
inline SequenceGroup GroupAt(ModelImage image, int i)
{
    return {image.data() + HeaderOf(image).GroupOffset() + GroupSize * i};
}
// Where a sequence's animation records start in the image that holds them: in
// the main file, after group 0's data offset; in a group file, at the
// sequence's own offset. Both offsets come from the file: they add as 64-bit
// numbers, so no pair of them can wrap.
inline int64_t AnimationBase(ModelImage main, Sequence seq)
{
    int64_t base = seq.AnimOffset();
    if (seq.Group() == 0)
        base += GroupAt(main, 0).DataOffset();
    return base;
}
inline TextureEntry TextureAt(ModelImage image, int i)
{
    return {image.data() + HeaderOf(image).TextureOffset() + TextureSize * i};
}
inline int16_t SkinEntry(ModelImage image, int family, int ref)
{
    Header h = HeaderOf(image);
    return ReadShort(image.data() + h.SkinOffset() + 2 * (family * h.SkinRefCount() + ref));
}
inline BodyPart BodyPartAt(ModelImage image, int i)
{
    return {image.data() + HeaderOf(image).BodyPartOffset() + BodyPartSize * i};
}
inline SubModel SubModelAt(ModelImage image, BodyPart part, int i)
{
    return {image.data() + part.SubModelOffset() + SubModelSize * i};
}
inline Mesh MeshAt(ModelImage image, SubModel model, int i) { return {image.data() + model.MeshOffset() + MeshSize * i}; }
inline Attachment AttachmentAt(ModelImage image, int i)
{
    return {image.data() + HeaderOf(image).AttachmentOffset() + AttachmentSize * i};
}

} // namespace studio

} // namespace kollo2
