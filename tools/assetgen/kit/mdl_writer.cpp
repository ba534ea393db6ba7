// The studio model layout: header, bones, controllers, sequences, groups,
// textures and skins, body parts with their sub-models and meshes, attachments,
// then the run-length animation. Every offset counts from the start of the file
// that holds it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "kit/byte_writer.h"
#include "kit/studio_model.h"


namespace {
// Every header is written at this fixed size, so the count and index fields below can be patched
// at absolute offsets before the sections they describe exist.
constexpr int kHeaderSize = 244;

// Header fields the game reads, by their offsets.
enum HeaderField : int {
    // Each count field is followed by its index field, which receives the file offset where that
    // section begins.
    kBoneCount = 140, kBoneIndex = 144, kControllerCount = 148, kControllerIndex = 152,
    kSequenceCount = 164, kSequenceIndex = 168, kGroupCount = 172, kGroupIndex = 176,
    kTextureCount = 180, kTextureIndex = 184, kTextureDataIndex = 188, kSkinRefCount = 192,
    kSkinFamilyCount = 196, kSkinIndex = 200, kBodyPartCount = 204, kBodyPartIndex = 208,
    kAttachmentCount = 212, kAttachmentIndex = 216,
};

void WriteHeader(ByteWriter& out, const char* id, const std::string& name)
{
    out.Tag(id);
    out.Int(10); // version
    out.Chars(name, 64);
    // Lands at offset 72 (4 tag + 4 version + 64 name), the field LayOutStudioModel patches with
    // the final file size.
    out.Int(0); // length, patched at the end
    // Zero-fills the rest of the header, so every field that is never patched reads as 0.
    out.Zeros(kHeaderSize - out.Size());
}

void Vector(ByteWriter& out, V3 v)
{
    out.Float(v.x);
    out.Float(v.y);
    out.Float(v.z);
}

// Stores a value as a whole number of scale steps away from the bone's default, saturated to
// int16: value 3.0 with base 1.0 and scale 0.5 gives 4.
std::int16_t Quantise(float value, float base, float scale)
{
    long q = std::lround((value - base) / scale);
    return static_cast<std::int16_t>(std::clamp(q, -32768L, 32767L));
}

// Animation records of one sequence (one blend): a 12-byte record per bone,
// then the streams its offsets point to. Returns where the records start.
int WriteAnimation(ByteWriter& out, const StudioSequence& sequence, const std::vector<StudioBone>& bones)
{
    int records = out.Size();
    // Reserves each bone's record up front: six 16-bit offsets, one per component, all 0 until a
    // moving component patches its slot.
    out.Zeros(12 * static_cast<int>(bones.size()));
    for (size_t b = 0; b < bones.size(); ++b)
        for (int c = 0; c < 6; ++c) {
            std::vector<std::int16_t> values;
            bool moving = false;
            for (const auto& frame : sequence.frames) {
                values.push_back(Quantise(frame[b][c], bones[b].value[c], bones[b].scale[c]));
                // A component counts as moving only if some frame quantises to a non-zero step
                // away from the bone's default.
                moving = moving || values.back() != 0;
            }
            if (!moving)
                continue; // offset 0: the component keeps the bone's default
            int recordStart = records + 12 * static_cast<int>(b);
            // The offset counts from the start of the bone's whole record, not from the
            // component's slot: with the record at 1000 and the stream starting at 1300, the slot
            // holds 300.
            int relative = out.Size() - recordStart;
            if (relative > 65535)
                throw std::runtime_error("animation of " + sequence.label + " too large for 16-bit offsets");
            // The stream is appended straight after this patch, so the offset computed just above
            // is where it starts.
            out.PatchUShort(recordStart + 2 * c, static_cast<std::uint16_t>(relative));
            for (std::uint16_t cell : EncodeAnimationTrack(values))
                out.UShort(cell);
        }
    // Keeps whatever follows in this file on a four-byte boundary.
    out.Align(4);
    return records;
}

// 8-bit copy of a texture on a fixed 6 x 6 x 6 colour cube, as the format keeps
// indexed pixels beside the image file the game actually loads.
void WriteIndexedPixels(ByteWriter& out, const Picture& picture)
{
    // Maps 0..255 onto six levels 51 apart: 130 / 51 = 2.55 rounds to level 3.
    auto level = [](float v) { return std::clamp(static_cast<int>(std::lround(v / 51.0f)), 0, 5); };
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgba& p = picture.At(x, y);
            // Cube index is r * 36 + g * 6 + b: the colour (255, 0, 102) has levels 5, 0, 2 and
            // gives 182.
            out.Byte(static_cast<std::uint8_t>(level(p.r) * 36 + level(p.g) * 6 + level(p.b)));
        }
    // Palette of 256 RGB triples: entries 0..215 rebuild the cube at 51 per level, and the
    // remaining 40 are white.
    for (int i = 0; i < 256; ++i) {
        int r = i < 216 ? i / 36 : 5, g = i < 216 ? i / 6 % 6 : 5, b = i < 216 ? i % 6 : 5;
        out.Byte(static_cast<std::uint8_t>(r * 51));
        out.Byte(static_cast<std::uint8_t>(g * 51));
        out.Byte(static_cast<std::uint8_t>(b * 51));
    }
}

void WriteTexturesAndSkins(ByteWriter& out, const StudioModel& model)
{
    // Texture headers come first; each pixel-data offset is written as 0 and its position kept in
    // indexFields, to be patched once the pixels are placed.
    out.PatchInt(kTextureCount, static_cast<int>(model.textures.size()));
    out.PatchInt(kTextureIndex, out.Size());
    std::vector<int> indexFields;
    for (const StudioTexture& t : model.textures) {
        out.Chars(t.name, 64);
        out.Int(t.flags);
        out.Int(t.picture.Width());
        out.Int(t.picture.Height());
        indexFields.push_back(out.Size());
        out.Int(0);
    }
    // The first family's length sets the skin reference count, and every other family must match
    // it.
    size_t refs = model.skinFamilies.empty() ? 0 : model.skinFamilies[0].size();
    out.PatchInt(kSkinRefCount, static_cast<int>(refs));
    out.PatchInt(kSkinFamilyCount, static_cast<int>(model.skinFamilies.size()));
    out.PatchInt(kSkinIndex, out.Size());
    for (const auto& family : model.skinFamilies) {
        if (family.size() != refs)
            throw std::runtime_error(model.name + ": skin families differ in length");
        for (std::int16_t t : family)
            out.Short(t);
    }
    out.Align(4);
    // Indexed pixel blocks follow the skin table, one per texture in the same order as the
    // headers.
    out.PatchInt(kTextureDataIndex, out.Size());
    for (size_t i = 0; i < model.textures.size(); ++i) {
        out.PatchInt(indexFields[i], out.Size());
        WriteIndexedPixels(out, model.textures[i].picture);
    }
}

void WriteBodyParts(ByteWriter& out, const StudioModel& model)
{
    out.PatchInt(kBodyPartCount, static_cast<int>(model.bodyParts.size()));
    out.PatchInt(kBodyPartIndex, out.Size());
    std::vector<int> modelIndexFields;
    // Each part records the product of the sub-model counts of the parts before it: parts with 2
    // and then 3 sub-models get 1 and 2.
    int base = 1;
    for (const StudioBodyPart& part : model.bodyParts) {
        out.Chars(part.name, 64);
        out.Int(static_cast<int>(part.subModels.size()));
        out.Int(base);
        base *= static_cast<int>(part.subModels.size());
        modelIndexFields.push_back(out.Size());
        out.Int(0);
    }
    for (size_t p = 0; p < model.bodyParts.size(); ++p) {
        const StudioBodyPart& part = model.bodyParts[p];
        out.PatchInt(modelIndexFields[p], out.Size());
        int first = out.Size();
        // Reserves a 112-byte header per sub-model, then fills it by offset while its data is
        // written: radius at +68, mesh count and offset at +72 and +76, vertex data at +80..+88,
        // normal data at +92..+100.
        out.Zeros(112 * static_cast<int>(part.subModels.size()));
        for (size_t m = 0; m < part.subModels.size(); ++m) {
            const StudioSubModel& sub = part.subModels[m];
            int at = first + 112 * static_cast<int>(m);
            out.PatchChars(at, sub.name, 64);
            // Radius is the farthest vertex's distance from the origin, or 0 when the sub-model
            // has no vertices.
            float radius = 0;
            for (V3 v : sub.vertices)
                radius = std::max(radius, Length(v));
            out.PatchFloat(at + 68, radius);
            out.PatchInt(at + 80, static_cast<int>(sub.vertices.size()));
            out.PatchInt(at + 84, out.Size());
            // One bone index byte per vertex, and below one per normal.
            for (std::uint8_t b : sub.vertexBones)
                out.Byte(b);
            out.PatchInt(at + 92, static_cast<int>(sub.normals.size()));
            out.PatchInt(at + 96, out.Size());
            for (std::uint8_t b : sub.normalBones)
                out.Byte(b);
            // The one-byte bone lists can leave the size unaligned, so the float vectors start on
            // a four-byte boundary.
            out.Align(4);
            out.PatchInt(at + 88, out.Size());
            for (V3 v : sub.vertices)
                Vector(out, v);
            out.PatchInt(at + 100, out.Size());
            for (V3 n : sub.normals)
                Vector(out, n);
            out.PatchInt(at + 72, static_cast<int>(sub.meshes.size()));
            out.PatchInt(at + 76, out.Size());
            int meshTable = out.Size();
            // A 20-byte entry per mesh, each patched as that mesh's command stream is written
            // after the table.
            out.Zeros(20 * static_cast<int>(sub.meshes.size()));
            int normalStart = 0;
            for (size_t k = 0; k < sub.meshes.size(); ++k) {
                const StudioMesh& mesh = sub.meshes[k];
                int entry = meshTable + 20 * static_cast<int>(k);
                out.PatchInt(entry + 0, mesh.triangles);
                out.PatchInt(entry + 4, out.Size());
                out.PatchInt(entry + 8, mesh.skinRef);
                out.PatchInt(entry + 12, mesh.normalCount);
                out.PatchInt(entry + 16, normalStart); // where its normals begin, for tools
                normalStart += mesh.normalCount;
                for (const StudioCommand& command : mesh.commands) {
                    int n = static_cast<int>(command.vertices.size());
                    // Each command is its vertex count, negated for a fan, followed by the 16-bit
                    // fields of every vertex.
                    out.Short(static_cast<std::int16_t>(command.fan ? -n : n));
                    for (const auto& v : command.vertices)
                        for (std::int16_t field : v)
                            out.Short(field);
                }
                // A zero count ends the mesh's command list.
                out.Short(0);
                out.Align(4);
            }
        }
    }
}

void WriteBones(ByteWriter& out, const StudioModel& model)
{
    out.PatchInt(kBoneCount, static_cast<int>(model.bones.size()));
    out.PatchInt(kBoneIndex, out.Size());
    for (size_t i = 0; i < model.bones.size(); ++i) {
        const StudioBone& bone = model.bones[i];
        // Only parents with a smaller index pass, so every bone is written after its parent; any
        // negative parent also passes.
        if (bone.parent >= static_cast<int>(i))
            throw std::runtime_error(model.name + ": bone " + bone.name + " comes before its parent");
        out.Chars(bone.name, 32);
        out.Int(bone.parent);
        out.Int(0); // flags
        // Per-bone controller indices, default values and scales follow; Quantise and
        // WriteAnimation read the same value and scale arrays.
        for (int c : bone.controller)
            out.Int(c);
        for (float v : bone.value)
            out.Float(v);
        for (float s : bone.scale)
            out.Float(s);
    }
    out.PatchInt(kControllerCount, static_cast<int>(model.controllers.size()));
    out.PatchInt(kControllerIndex, out.Size());
    for (const StudioController& c : model.controllers) {
        out.Int(c.bone);
        out.Int(c.type);
        out.Float(c.start);
        out.Float(c.end);
        out.Int(0); // rest
        out.Int(c.number);
    }
}

int GroupCount(const StudioModel& model)
{
    // At least the default group; otherwise one more than the highest group any sequence uses:
    // groups 0 and 2 give 3.
    int groups = 1;
    for (const StudioSequence& s : model.sequences)
        groups = std::max(groups, s.group + 1);
    return groups;
}

std::string GroupFileName(const std::string& name, int group)
{
    char suffix[16];
    // The two-digit suffix pads small numbers: group 3 of "door" gives "door03.mdl".
    std::snprintf(suffix, sizeof suffix, "%02d.mdl", group);
    return name + suffix;
}
} // namespace

// Splits a track into runs of at most 255 frames. Each run opens with a cell holding the stored
// count in the low byte and the run's total frames in the high byte, followed by the stored
// values; negative values keep their bit pattern as uint16.
std::vector<std::uint16_t> EncodeAnimationTrack(const std::vector<std::int16_t>& values)
{
    std::vector<std::uint16_t> cells;
    size_t n = values.size();
    for (size_t i = 0; i < n;) {
        int total = static_cast<int>(std::min<size_t>(255, n - i));
        int valid = total;
        // Frames past "valid" repeat the last value, so trailing repeats are dropped.
        while (valid > 1 && values[i + valid - 1] == values[i + valid - 2])
            --valid;
        // For values {5, 7, 7, 7}: total is 4, and dropping the repeated trailing 7s leaves valid
        // 2, so the cells are 2 | 4 << 8 = 1026, then 5 and 7.
        cells.push_back(static_cast<std::uint16_t>(valid | (total << 8)));
        for (int k = 0; k < valid; ++k)
            cells.push_back(static_cast<std::uint16_t>(values[i + k]));
        // Advances by the whole run, including the dropped repeats.
        i += total;
    }
    return cells;
}

StudioFiles LayOutStudioModel(const StudioModel& model)
{
    StudioFiles files;
    ByteWriter out;
    WriteHeader(out, "IDST", model.name + ".mdl");
    // Bones go first, so they lie before any sequence data, and a bad parent order fails before
    // anything else is laid out.
    WriteBones(out, model);

    // Every frame must give a pose for each bone, because WriteAnimation indexes frames by bone
    // number.
    for (const StudioSequence& s : model.sequences)
        for (const auto& frame : s.frames)
            if (frame.size() != model.bones.size())
                throw std::runtime_error(model.name + ": sequence " + s.label + " does not pose every bone");
    out.PatchInt(kSequenceCount, static_cast<int>(model.sequences.size()));
    out.PatchInt(kSequenceIndex, out.Size());
    std::vector<int> sequenceAt;
    for (const StudioSequence& s : model.sequences) {
        // Remembers where each description starts, so its animation offset at +124 can be patched
        // after the animation is written.
        sequenceAt.push_back(out.Size());
        out.Chars(s.label, 32);
        out.Float(s.fps);
        out.Zeros(20);                                   // flags, activity, weight, events
        out.Int(static_cast<int>(s.frames.size()));      // 56
        out.Zeros(8);                                    // pivots
        out.Int(s.motionType);                           // 68
        out.Int(s.motionBone);                           // 72
        out.Zeros(20 + 24);                              // linear movement, automove, bounding box
        out.Int(1);                                      // 120: blends
        out.Int(0);                                      // 124: animation offset, patched below
        out.Zeros(8);                                    // blend types
        out.Zeros(8);                                    // blend starts
        out.Float(1);                                    // blend ends
        out.Float(1);
        out.Int(0);                                      // blend parent
        out.Int(s.group);                                // 156
        out.Zeros(16);                                   // nodes, next sequence
    }

    int groups = GroupCount(model);
    out.PatchInt(kGroupCount, groups);
    out.PatchInt(kGroupIndex, out.Size());
    for (int g = 0; g < groups; ++g) {
        // Group 0 is "default" with an empty file name; any other group is named by its number and
        // names its own file.
        out.Chars(g == 0 ? "default" : "group" + std::to_string(g), 32);
        out.Chars(g == 0 ? "" : GroupFileName(model.name, g), 64);
        out.Int(0); // cache
        out.Int(0); // data offset: the animation offsets already count from the file start
    }

    // With a companion, textures and skins go to a separate "T.mdl", and the main header's texture
    // fields stay zero.
    if (!model.textureCompanion)
        WriteTexturesAndSkins(out, model);
    WriteBodyParts(out, model);

    out.PatchInt(kAttachmentCount, static_cast<int>(model.attachments.size()));
    out.PatchInt(kAttachmentIndex, out.Size());
    for (const StudioAttachment& a : model.attachments) {
        out.Zeros(32);
        out.Int(0);
        out.Int(a.bone);
        Vector(out, a.origin);
        out.Zeros(36);
    }

    // One extra file per group beyond the default, each opening with an "IDSQ" header.
    std::vector<ByteWriter> groupFiles(groups > 1 ? groups - 1 : 0);
    for (int g = 1; g < groups; ++g)
        WriteHeader(groupFiles[g - 1], "IDSQ", GroupFileName(model.name, g));
    for (size_t i = 0; i < model.sequences.size(); ++i) {
        const StudioSequence& s = model.sequences[i];
        // Group 0 animations go into the main file and others into their group file. The offset is
        // always patched into the main file's sequence description and counts from the start of
        // whichever file holds the data.
        ByteWriter& target = s.group == 0 ? out : groupFiles[s.group - 1];
        out.PatchInt(sequenceAt[i] + 124, WriteAnimation(target, s, model.bones));
    }

    // Final length into the field WriteHeader left at offset 72; the group and texture files below
    // get the same patch.
    out.PatchInt(72, out.Size());
    files.main = out.Bytes();
    for (ByteWriter& group : groupFiles) {
        group.PatchInt(72, group.Size());
        files.groups.push_back(group.Bytes());
    }
    if (model.textureCompanion) {
        ByteWriter t;
        WriteHeader(t, "IDST", model.name + "T.mdl");
        WriteTexturesAndSkins(t, model);
        t.PatchInt(72, t.Size());
        files.textures = t.Bytes();
    }
    return files;
}

void WriteStudioModel(const StudioModel& model, const std::filesystem::path& folder, const std::string& base)
{
    StudioFiles files = LayOutStudioModel(model);
    // Copies the bytes into a ByteWriter so that Save creates the folder and throws on a failed
    // write.
    auto save = [&](const std::vector<std::uint8_t>& bytes, const std::string& name) {
        ByteWriter w;
        for (std::uint8_t b : bytes)
            w.Byte(b);
        w.Save(folder / name);
    };
    // Files are named from base, while the names inside the headers come from model.name.
    save(files.main, base + ".mdl");
    if (model.textureCompanion)
        save(files.textures, base + "T.mdl");
    for (size_t g = 0; g < files.groups.size(); ++g)
        save(files.groups[g], GroupFileName(base, static_cast<int>(g) + 1));
    // Each texture is also written as an image, in the format its name's extension selects.
    for (const StudioTexture& t : model.textures)
        WritePicture(t.picture, folder / t.name);
}
