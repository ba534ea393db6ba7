/*
 * Checks a studio model's main and texture images before use. CheckModel requires a header in both
 * images and caps the group count. It then zeroes the sizes and runs ModelChecker, which checks
 * bones, controllers, sequences, textures, attachments and body parts in that order. Each check
 * confirms that a table lies inside its image and that each index names an existing record. The
 * first problem is returned as a message naming where it is; an empty string means the model
 * passed. While walking sub-models, the checker records the most triangles in one sub-model and
 * the longest triangle command.
 */
#include "render/studio_check.h"

#include <algorithm>
#include <cstdlib>

#include "render/studio_stream.h"

namespace kollo2 {

namespace studio {
namespace {

// Messages nest as "where: what", e.g. "body part 0 sub-model 2: mesh 1: negative triangle command
// offset".
std::string Join(const std::string& where, const std::string& what) { return where + ": " + what; }

// A table of count records of the given size at offset lies inside the image.
bool TableFits(ModelImage image, int64_t offset, int64_t count, int64_t recordSize)
{
    int64_t size = static_cast<int64_t>(image.size());
    // A count above the image's byte count cannot fit records of one byte or more. Rejecting it
    // first also keeps the product below from growing huge.
    if (count < 0 || offset < 0 || count > size)
        return false;
    // An empty table fits at any non-negative offset, even one past the end of the file.
    return count == 0 || offset + count * recordSize <= size;
}

std::string CheckTable(ModelImage image, const char* table, int32_t offset, int32_t count, size_t recordSize)
{
    // An empty string means the table fits. Otherwise the message names the table, its count and
    // its offset.
    if (TableFits(image, offset, count, static_cast<int64_t>(recordSize)))
        return {};
    return std::string(table) + " table (" + std::to_string(count) + " at offset " + std::to_string(offset) +
           ") does not fit in the file";
}

// Half-open range 0..count-1. A count of 0 or less puts nothing in range.
bool InRange(int64_t value, int64_t count) { return value >= 0 && value < count; }

class ModelChecker {
public:
    // Both headers can be read because CheckHeader has already passed for each image. The checker
    // holds references to the images and sizes, so it lives only inside CheckModel.
    ModelChecker(const ModelImages& images, ModelSizes& sizes)
        : images_(images), main_(HeaderOf(images.main)), textures_(HeaderOf(images.texture)), sizes_(sizes)
    {
    }

    std::string Run()
    {
        // The order matters. Sequences use the bone count that Bones has already limited, and
        // meshes use the skin counts that Textures has already bounded. The first non-empty
        // message stops the run.
        for (auto check : {&ModelChecker::Bones, &ModelChecker::Controllers, &ModelChecker::Sequences,
                           &ModelChecker::Textures, &ModelChecker::Attachments, &ModelChecker::BodyParts}) {
            std::string problem = (this->*check)();
            if (!problem.empty())
                return problem;
        }
        return {};
    }

private:
    std::string Bones()
    {
        int32_t count = main_.BoneCount();
        // A negative count passes this test but fails the table check below.
        if (count > MaxBones)
            return std::to_string(count) + " bones, more than " + std::to_string(MaxBones);
        if (auto e = CheckTable(images_.main, "bone", main_.BoneOffset(), count, BoneSize); !e.empty())
            return e;
        for (int i = 0; i < count; ++i) {
            Bone bone = BoneAt(images_.main, i);
            // A parent must be -1 or an earlier bone, so parents always come before children. For
            // example, bone 3 with parent 3 or 5 fails.
            if (bone.Parent() != -1 && !InRange(bone.Parent(), i))
                return Join("bone " + std::to_string(i), "parent " + std::to_string(bone.Parent()) +
                                                             " is not an earlier bone");
            // Each bone has six controller slots, with -1 meaning none. The controller count is
            // not checked yet, but a negative count leaves no index in range.
            for (int c = 0; c < 6; ++c)
                if (bone.Controller(c) != -1 && !InRange(bone.Controller(c), main_.ControllerCount()))
                    return Join("bone " + std::to_string(i),
                                "controller " + std::to_string(bone.Controller(c)) + " does not exist");
        }
        return {};
    }

    std::string Controllers()
    {
        int32_t count = main_.ControllerCount();
        if (count > MaxControllers)
            return std::to_string(count) + " bone controllers, more than " + std::to_string(MaxControllers);
        if (auto e = CheckTable(images_.main, "bone controller", main_.ControllerOffset(), count, ControllerSize);
            !e.empty())
            return e;
        for (int j = 0; j < count; ++j)
            if (ControllerAt(images_.main, j).Number() < 0)
                return Join("bone controller " + std::to_string(j), "negative controller number");
        return {};
    }

    std::string Sequences()
    {
        // CheckGroupCount has already capped this count at MaxGroups. The table check here rejects
        // a negative count.
        int32_t groups = main_.GroupCount();
        if (auto e = CheckTable(images_.main, "sequence group", main_.GroupOffset(), groups, GroupSize); !e.empty())
            return e;
        if (auto e = CheckTable(images_.main, "sequence", main_.SequenceOffset(), main_.SequenceCount(), SequenceSize);
            !e.empty())
            return e;
        for (int i = 0; i < main_.SequenceCount(); ++i)
            if (auto e = Sequence(i); !e.empty())
                return Join("sequence " + std::to_string(i) + " \"" +
                                std::string(SequenceAt(images_.main, i).Label()) + "\"",
                            e);
        return {};
    }

    std::string Sequence(int index)
    {
        studio::Sequence seq = SequenceAt(images_.main, index);
        int32_t bones = main_.BoneCount();
        // Only a model with bones has its motion bone checked. With 0 bones, any motion bone
        // passes.
        if (bones > 0 && !InRange(seq.MotionBone(), bones))
            return "motion bone " + std::to_string(seq.MotionBone()) + " does not exist";
        int32_t group = seq.Group();
        if (!InRange(group, main_.GroupCount()))
            return "sequence group " + std::to_string(group) + " does not exist";
        // Group 0 animations sit in the main image. Every other group is in the image for that
        // group number, and the group index is below the capped count.
        ModelImage image = group == 0 ? images_.main : images_.groups[static_cast<size_t>(group)];
        const int64_t base = AnimationBase(images_.main, seq);
        // One blend takes 1 block, 2 or 3 blends take 2 blocks, and 4 or more take 4. For example,
        // 3 blends with 20 bones give 40 records.
        int blocks = seq.BlendCount() >= 4 ? 4 : seq.BlendCount() >= 2 ? 2 : 1;
        if (!TableFits(image, base, int64_t{blocks} * bones, AnimRecordSize))
            return "animation records at " + std::to_string(base) + " do not fit in the file";
        // For example, 10 frames give 8, while 0 or 1 frame gives 0.
        int64_t lastFrame = std::max(int64_t{seq.FrameCount()} - 2, int64_t{0});
        int64_t size = static_cast<int64_t>(image.size());
        for (int64_t r = 0; r < int64_t{blocks} * bones; ++r) {
            int64_t record = base + r * static_cast<int64_t>(AnimRecordSize);
            // Each record holds six 16-bit offsets, counted from the record's start, and 0 means
            // no stream. The last three components are flagged to StreamReadable.
            for (int c = 0; c < 6; ++c) {
                uint16_t offset = ReadUShort(image.data() + record + 2 * c);
                if (offset == 0)
                    continue;
                // An offset past the end is clamped to the file size, so StreamReadable is given
                // no remaining 16-bit values.
                int64_t stream = std::min(record + offset, size);
                if (!StreamReadable(image.data() + stream, (size - stream) / 2, lastFrame, c >= 3))
                    return "animation stream of bone " + std::to_string(r % bones) + " component " +
                           std::to_string(c) + " runs past the end of the file";
            }
        }
        return {};
    }

    std::string Textures()
    {
        // Textures and the skin table are read from the texture image, not the main one.
        if (auto e = CheckTable(images_.texture, "texture", textures_.TextureOffset(), textures_.TextureCount(),
                                TextureSize);
            !e.empty())
            return e;
        // An offset of 0 means no texture table, so the size check is skipped.
        if (textures_.TextureOffset() != 0)
            for (int i = 0; i < textures_.TextureCount(); ++i) {
                TextureEntry texture = TextureAt(images_.texture, i);
                if (texture.Width() <= 0 || texture.Height() <= 0)
                    return Join("texture " + std::to_string(i), "size " + std::to_string(texture.Width()) + " by " +
                                                                    std::to_string(texture.Height()));
            }
        int32_t refs = textures_.SkinRefCount();
        int32_t families = textures_.SkinFamilyCount();
        int64_t size = static_cast<int64_t>(images_.texture.size());
        // Each count is bounded by the image size before the multiplication. For example, 3
        // families by 10 references gives 30 two-byte entries.
        if (refs < 0 || families < 0 || refs > size || families > size)
            return "skin table of " + std::to_string(families) + " by " + std::to_string(refs) + " is impossible";
        if (auto e = CheckTable(images_.texture, "skin", textures_.SkinOffset(), int64_t{refs} * families, 2);
            !e.empty())
            return e;
        // Every skin entry must name an existing texture. With no texture table, any entry at all
        // fails.
        for (int f = 0; f < families; ++f)
            for (int r = 0; r < refs; ++r)
                if (!InRange(SkinEntry(images_.texture, f, r), textures_.TextureCount()) ||
                    textures_.TextureOffset() == 0)
                    return Join("skin family " + std::to_string(f), "entry " + std::to_string(r) +
                                                                        " names a texture that does not exist");
        return {};
    }

    std::string Attachments()
    {
        if (auto e = CheckTable(images_.main, "attachment", main_.AttachmentOffset(), main_.AttachmentCount(),
                                AttachmentSize);
            !e.empty())
            return e;
        for (int i = 0; i < main_.AttachmentCount(); ++i)
            if (!InRange(AttachmentAt(images_.main, i).Bone(), main_.BoneCount()))
                return Join("attachment " + std::to_string(i), "bone does not exist");
        return {};
    }

    std::string BodyParts()
    {
        if (auto e = CheckTable(images_.main, "body part", main_.BodyPartOffset(), main_.BodyPartCount(), BodyPartSize);
            !e.empty())
            return e;
        for (int b = 0; b < main_.BodyPartCount(); ++b) {
            BodyPart part = BodyPartAt(images_.main, b);
            std::string where = "body part " + std::to_string(b);
            // Each body part needs at least one sub-model and a base other than 0.
            if (part.SubModelCount() <= 0 || part.Base() == 0)
                return Join(where, "no sub-models or a base of 0");
            if (auto e = CheckTable(images_.main, "sub-model", part.SubModelOffset(), part.SubModelCount(),
                                    SubModelSize);
                !e.empty())
                return Join(where, e);
            // Sub-model messages are prefixed with the body part and sub-model number.
            for (int m = 0; m < part.SubModelCount(); ++m)
                if (auto e = CheckSubModel(SubModelAt(images_.main, part, m)); !e.empty())
                    return Join(where + " sub-model " + std::to_string(m), e);
        }
        return {};
    }

    // A bone index table holds one byte per entry, read straight from the main image.
    std::string CheckBoneIndices(int32_t offset, int32_t count, const char* what)
    {
        if (auto e = CheckTable(images_.main, what, offset, count, 1); !e.empty())
            return e;
        for (int i = 0; i < count; ++i)
            if (!InRange(images_.main[static_cast<size_t>(offset + i)], main_.BoneCount()))
                return std::string(what) + " " + std::to_string(i) + " names a bone that does not exist";
        return {};
    }

    std::string CheckSubModel(SubModel model)
    {
        int32_t vertices = model.VertexCount();
        if (vertices > MaxVertices)
            return std::to_string(vertices) + " vertices, more than " + std::to_string(MaxVertices);
        // Vertex records are 12 bytes each.
        if (auto e = CheckTable(images_.main, "vertex", model.VertexOffset(), vertices, 12); !e.empty())
            return e;
        if (auto e = CheckBoneIndices(model.VertexBoneOffset(), vertices, "vertex bone"); !e.empty())
            return e;
        if (auto e = CheckTable(images_.main, "mesh", model.MeshOffset(), model.MeshCount(), MeshSize); !e.empty())
            return e;
        // A sub-model's meshes share one normal table, so the table's length is the sum over all
        // meshes. Negative counts are rejected before adding.
        int64_t normals = 0;
        for (int i = 0; i < model.MeshCount(); ++i) {
            int32_t count = MeshAt(images_.main, model, i).NormalCount();
            if (count < 0)
                return "mesh " + std::to_string(i) + " has a negative normal count";
            normals += count;
        }
        if (normals > MaxNormals)
            return std::to_string(normals) + " normals, more than " + std::to_string(MaxNormals);
        if (auto e = CheckTable(images_.main, "normal", model.NormalOffset(), normals, 12); !e.empty())
            return e;
        if (auto e = CheckBoneIndices(model.NormalBoneOffset(), static_cast<int32_t>(normals), "normal bone");
            !e.empty())
            return e;
        // Triangles are summed over the meshes of this sub-model. largestSubModelTriangles keeps
        // the largest sum across all body parts.
        int64_t triangles = 0;
        for (int i = 0; i < model.MeshCount(); ++i)
            if (auto e = CheckMesh(MeshAt(images_.main, model, i), vertices, normals, triangles); !e.empty())
                return Join("mesh " + std::to_string(i), e);
        sizes_.largestSubModelTriangles =
            static_cast<int>(std::max<int64_t>(sizes_.largestSubModelTriangles, triangles));
        return {};
    }

    std::string CheckMesh(Mesh mesh, int32_t vertices, int64_t normals, int64_t& triangles)
    {
        // A mesh's skin reference must be a column of the skin table, and the table needs at least
        // one family.
        if (!InRange(mesh.SkinRef(), textures_.SkinRefCount()) || textures_.SkinFamilyCount() < 1)
            return "skin reference " + std::to_string(mesh.SkinRef()) + " is not in the skin table";
        int64_t size = static_cast<int64_t>(images_.main.size());
        int64_t at = mesh.CommandOffset();
        if (at < 0)
            return "negative triangle command offset";
        // Commands are a signed 16-bit count followed by that many vertex entries. A count of 0
        // ends the list, and each pass first checks there is room for the count.
        for (;;) {
            if (at + 2 > size)
                return "triangle commands run past the end of the file";
            // Only the size matters here: -5 and 5 both mean five entries.
            int count = std::abs(static_cast<int>(ReadShort(images_.main.data() + at)));
            at += 2;
            if (count == 0)
                return {};
            if (!TableFits(images_.main, at, count, CommandVertexSize))
                return "triangle commands run past the end of the file";
            for (int v = 0; v < count; ++v, at += CommandVertexSize) {
                const uint8_t* entry = images_.main.data() + at;
                // Each entry starts with a 16-bit vertex index followed by a 16-bit normal index.
                if (!InRange(ReadShort(entry), vertices) || !InRange(ReadShort(entry + 2), normals))
                    return "triangle command names a vertex or normal that does not exist";
            }
            // A run of n vertices adds n-2 triangles, so 5 vertices give 3. Runs of 1 or 2 add
            // none but still pass.
            if (count >= 3)
                triangles += count - 2;
            // Tracked across every mesh of every sub-model of the model.
            sizes_.largestCommand = std::max(sizes_.largestCommand, count);
        }
    }

    const ModelImages& images_;
    Header main_;
    Header textures_;
    ModelSizes& sizes_;
};

} // namespace

std::string CheckHeader(ModelImage image)
{
    // An image shorter than a header cannot be read further, so this check comes before any field
    // is read.
    if (image.size() < HeaderSize)
        return "file of " + std::to_string(image.size()) + " bytes is too short for a model header";
    return {};
}

std::string CheckGroupCount(ModelImage main)
{
    int32_t groups = HeaderOf(main).GroupCount();
    if (groups > MaxGroups)
        return std::to_string(groups) + " sequence groups, more than " + std::to_string(MaxGroups);
    return {};
}

std::string CheckModel(const ModelImages& images, ModelSizes& sizes)
{
    // The texture image must hold a full header as well, because its counts and offsets are read
    // later.
    for (ModelImage image : {images.main, images.texture})
        if (auto e = CheckHeader(image); !e.empty())
            return e;
    if (auto e = CheckGroupCount(images.main); !e.empty())
        return e;
    // Sizes are zeroed so the maxima describe this model alone. After a failure they hold whatever
    // was reached before the failing check.
    sizes = {};
    return ModelChecker(images, sizes).Run();
}

} // namespace studio

} // namespace kollo2
