/*
 * Serialises a test Model into the binary layout of the game's model files: a main file, a
 * separate texture file and one animation file per group. A Writer grows a byte vector, aligning
 * each reserved block to four bytes and returning its offset. The writers fill fixed-size records
 * at those offsets, then patch counts and offsets into slots of the header. Each animation record
 * holds 16-bit distances to its value streams, so streams must follow their records closely.
 * Helpers at the end assemble cell runs, animation slots and a small two-bone model.
 */
#include "model_builder.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace kollo2::testmodel {
namespace {

// Values are copied in host byte order with memcpy, so offsets need no alignment.
class Writer {
public:
    std::vector<uint8_t> bytes;
    size_t Reserve(size_t n)
    {
        // Padding to a multiple of four makes every returned offset four-aligned; Reserve(0) only
        // aligns and returns the current end.
        while (bytes.size() % 4)
            bytes.push_back(0);
        size_t at = bytes.size();
        // resize zero-fills, so the padding and any field never written read as zero.
        bytes.resize(at + n);
        return at;
    }
    template <typename T>
    void Put(size_t at, T value)
    {
        // The offset must already be reserved, because Put never grows the vector.
        std::memcpy(bytes.data() + at, &value, sizeof value);
    }
    void PutName(size_t at, const std::string& name, size_t field)
    {
        // At most field bytes are copied and no terminator; with a limit of 31 in a 32-byte slot,
        // the rest of the zero fill always leaves a closing zero.
        std::memcpy(bytes.data() + at, name.data(), std::min(name.size(), field));
    }
    void PutVector(size_t at, const Vector3& v)
    {
        Put(at, v.x);
        Put(at + 4, v.y);
        Put(at + 8, v.z);
    }
};

// Reserved first in the main and texture files; counts and offsets go into fixed slots inside it.
constexpr size_t HeaderBytes = 244;

// Writes the records and streams of one sequence; returns the records' offset.
size_t WriteAnimation(Writer& w, const Model& model, const Sequence& seq)
{
    size_t bones = model.bones.size();
    // Blends of 4 or more give 4 blocks, 2 or 3 give 2, and anything else gives 1; for example,
    // blends 3 gives 2 blocks.
    size_t blocks = static_cast<size_t>(seq.blends >= 4 ? 4 : seq.blends >= 2 ? 2 : 1);
    // One 12-byte record per bone per block, holding six 16-bit slots, one per component; slots
    // without cells stay zero.
    size_t records = w.Reserve(12 * bones * blocks);
    // Blocks or bones missing from seq.streams leave their records all zero.
    for (size_t b = 0; b < blocks && b < seq.streams.size(); ++b)
        for (size_t i = 0; i < bones && i < seq.streams[b].size(); ++i)
            for (size_t c = 0; c < 6; ++c) {
                const Cells& cells = seq.streams[b][i][c];
                if (cells.empty())
                    continue;
                // With 2 bones, block 1 bone 0 sits at records + 24.
                size_t record = records + 12 * (b * bones + i);
                size_t stream = w.Reserve(2 * cells.size());
                for (size_t k = 0; k < cells.size(); ++k)
                    w.Put(stream + 2 * k, cells[k]);
                // Streams are always written after every record, so the distance only grows; a
                // record at 1000 and a stream at 1040 store 40 in the slot.
                if (stream - record > 0xffff)
                    throw std::runtime_error("stream too far from its record");
                w.Put(record + 2 * c, static_cast<uint16_t>(stream - record));
            }
    return records;
}

void WriteTexturesAndSkins(Writer& w, const Model& model)
{
    // 80-byte records: the name in the first 63 bytes, then flags, width and height at 64, 68 and
    // 72.
    size_t textures = w.Reserve(80 * model.textures.size());
    for (size_t i = 0; i < model.textures.size(); ++i) {
        const Texture& t = model.textures[i];
        size_t at = textures + 80 * i;
        w.PutName(at, t.name, 63);
        w.Put(at + 64, t.flags);
        w.Put(at + 68, t.width);
        w.Put(at + 72, t.height);
    }
    // Each family is written with the length of the first family.
    size_t refs = model.skinFamilies.empty() ? 0 : model.skinFamilies[0].size();
    size_t skins = w.Reserve(2 * refs * model.skinFamilies.size());
    for (size_t f = 0; f < model.skinFamilies.size(); ++f)
        for (size_t r = 0; r < refs; ++r)
            w.Put(skins + 2 * (f * refs + r), model.skinFamilies[f][r]);
    w.Put(180, static_cast<int32_t>(model.textures.size()));
    // An empty texture list stores offset 0 rather than the end of the vector.
    w.Put(184, static_cast<int32_t>(model.textures.empty() ? 0 : textures));
    w.Put(192, static_cast<int32_t>(refs));
    w.Put(196, static_cast<int32_t>(model.skinFamilies.size()));
    w.Put(200, static_cast<int32_t>(skins));
}

void WriteSubModel(Writer& w, size_t at, const SubModel& sub)
{
    size_t meshes = w.Reserve(20 * sub.meshes.size());
    for (size_t m = 0; m < sub.meshes.size(); ++m) {
        const Mesh& mesh = sub.meshes[m];
        // Aligns the end and takes the offset where this mesh's commands begin.
        size_t commands = w.Reserve(0);
        int triangles = 0;
        for (const Mesh::Command& c : mesh.commands) {
            size_t head = w.bytes.size();
            // Commands are packed without alignment: a 2-byte signed count, then four 16-bit
            // values per vertex.
            w.bytes.resize(head + 2 + 8 * c.vertices.size());
            int n = static_cast<int>(c.vertices.size());
            // A negative count marks a fan and a positive one a strip; five fan vertices store -5.
            w.Put(head, static_cast<int16_t>(c.fan ? -n : n));
            for (size_t v = 0; v < c.vertices.size(); ++v)
                for (size_t k = 0; k < 4; ++k)
                    w.Put(head + 2 + 8 * v + 2 * k, c.vertices[v][k]);
            // n vertices make n-2 triangles, and fewer than three make none; the five-vertex strip
            // in SimpleModel counts 3.
            triangles += std::max(n - 2, 0);
        }
        // The count of zero that closes the list is left by the zero fill.
        w.bytes.resize(w.bytes.size() + 2); // the closing 0
        // 20-byte mesh record: triangles, command offset, skin reference and normal count; its
        // last four bytes stay zero.
        size_t record = meshes + 20 * m;
        w.Put(record, triangles);
        w.Put(record + 4, static_cast<int32_t>(commands));
        w.Put(record + 8, mesh.skinRef);
        w.Put(record + 12, mesh.normalCount);
    }
    auto putVectors = [&w](const std::vector<Vector3>& list) {
        size_t to = w.Reserve(12 * list.size());
        for (size_t i = 0; i < list.size(); ++i)
            w.PutVector(to + 12 * i, list[i]);
        return to;
    };
    auto putBytes = [&w](const std::vector<uint8_t>& list) {
        size_t to = w.Reserve(list.size());
        std::memcpy(w.bytes.data() + to, list.data(), list.size());
        return to;
    };
    // Each of the four blocks is reserved, and so aligned, after the previous one.
    size_t vertexBones = putBytes(sub.vertexBones);
    size_t vertices = putVectors(sub.vertices);
    size_t normalBones = putBytes(sub.normalBones);
    size_t normals = putVectors(sub.normals);
    // Only the slots from 72 onward are written; the sub-model's first 72 bytes stay zero.
    w.Put(at + 72, static_cast<int32_t>(sub.meshes.size()));
    w.Put(at + 76, static_cast<int32_t>(meshes));
    w.Put(at + 80, static_cast<int32_t>(sub.vertices.size()));
    w.Put(at + 84, static_cast<int32_t>(vertexBones));
    w.Put(at + 88, static_cast<int32_t>(vertices));
    w.Put(at + 92, static_cast<int32_t>(sub.normals.size()));
    w.Put(at + 96, static_cast<int32_t>(normalBones));
    w.Put(at + 100, static_cast<int32_t>(normals));
}

} // namespace

Cells RunCells(int valid, int total, std::vector<int16_t> values)
{
    // The first cell packs valid into the low byte and total into the next; valid 2 and total 5
    // give 0x0502. The values that follow keep their bits, reinterpreted as unsigned.
    Cells cells{static_cast<uint16_t>(valid | (total << 8))};
    for (int16_t v : values)
        cells.push_back(static_cast<uint16_t>(v));
    return cells;
}

Cells Concat(std::vector<Cells> runs)
{
    Cells all;
    for (const Cells& r : runs)
        all.insert(all.end(), r.begin(), r.end());
    return all;
}

// Blocks go in a fixed order: header, bones, controllers, sequences with their group-0 animations,
// group records, optional textures, body parts and attachments. Each block's count and offset are
// patched into the header after the block is written.
std::vector<uint8_t> BuildMain(const Model& model, bool withTextures)
{
    Writer w;
    w.Reserve(HeaderBytes);
    w.PutName(0, "IDST", 4);
    w.Put(4, int32_t{10});

    // 112-byte bone records: the name, the parent at 32, then six controllers, values and scales
    // at 40, 64 and 88.
    size_t bones = w.Reserve(112 * model.bones.size());
    for (size_t i = 0; i < model.bones.size(); ++i) {
        const Bone& b = model.bones[i];
        size_t at = bones + 112 * i;
        w.PutName(at, b.name, 31);
        w.Put(at + 32, b.parent);
        for (int c = 0; c < 6; ++c) {
            w.Put(at + 40 + 4 * c, b.controllers[c]);
            w.Put(at + 64 + 4 * c, b.values[c]);
            w.Put(at + 88 + 4 * c, b.scales[c]);
        }
    }
    w.Put(140, static_cast<int32_t>(model.bones.size()));
    w.Put(144, static_cast<int32_t>(bones));

    // 24-byte controller records; the four bytes at 16 stay zero.
    size_t controllers = w.Reserve(24 * model.controllers.size());
    for (size_t j = 0; j < model.controllers.size(); ++j) {
        const Controller& c = model.controllers[j];
        size_t at = controllers + 24 * j;
        w.Put(at, c.bone);
        w.Put(at + 4, c.type);
        w.Put(at + 8, c.start);
        w.Put(at + 12, c.end);
        w.Put(at + 20, c.number);
    }
    w.Put(148, static_cast<int32_t>(model.controllers.size()));
    w.Put(152, static_cast<int32_t>(controllers));

    // The whole sequence table is reserved before any animation, so group-0 animations land after
    // it; their offsets go into slot 124.
    size_t sequences = w.Reserve(176 * model.sequences.size());
    for (size_t i = 0; i < model.sequences.size(); ++i) {
        const Sequence& s = model.sequences[i];
        size_t at = sequences + 176 * i;
        w.PutName(at, s.label, 31);
        w.Put(at + 32, s.fps);
        w.Put(at + 56, s.frames);
        w.Put(at + 68, s.motionType);
        w.Put(at + 72, s.motionBone);
        w.Put(at + 120, s.blends);
        for (int k = 0; k < 2; ++k) {
            w.Put(at + 128 + 4 * k, s.blendType[k]);
            w.Put(at + 136 + 4 * k, s.blendStart[k]);
            w.Put(at + 144 + 4 * k, s.blendEnd[k]);
        }
        w.Put(at + 156, s.group);
        if (s.group == 0)
            w.Put(at + 124, static_cast<int32_t>(WriteAnimation(w, model, s)));
    }
    // Group files put each sequence's records at the offset they report.
    for (size_t i = 0; i < model.sequences.size(); ++i)
        if (model.sequences[i].group != 0) {
            // A scratch Writer replays BuildGroupFile's layout up to sequence i: 76 bytes, then
            // the earlier sequences of the same group in model order. The offset it returns is
            // where sequence i falls in the group file; for the second sequence of group 1, the
            // first sequence's records and streams come before it.
            Writer g;
            g.Reserve(76);
            for (size_t j = 0; j < i; ++j)
                if (model.sequences[j].group == model.sequences[i].group)
                    WriteAnimation(g, model, model.sequences[j]);
            w.Put(sequences + 176 * i + 124, static_cast<int32_t>(WriteAnimation(g, model, model.sequences[i])));
        }
    w.Put(164, static_cast<int32_t>(model.sequences.size()));
    w.Put(168, static_cast<int32_t>(sequences));

    // The 104-byte group records are left all zero; a negative groupCount reserves nothing but is
    // still stored as given.
    size_t groups = w.Reserve(104 * static_cast<size_t>(std::max(model.groupCount, 0)));
    w.Put(172, static_cast<int32_t>(model.groupCount));
    w.Put(176, static_cast<int32_t>(groups));

    // Without textures the texture and skin slots of the header stay zero; BuildTextureFile writes
    // them into a file of its own.
    if (withTextures)
        WriteTexturesAndSkins(w, model);

    size_t parts = w.Reserve(76 * model.bodyParts.size());
    for (size_t b = 0; b < model.bodyParts.size(); ++b) {
        const BodyPart& part = model.bodyParts[b];
        size_t at = parts + 76 * b;
        // Reserved inside the loop, so each part's sub-model table sits just before that part's
        // meshes and vertex data, after all earlier parts' data.
        size_t subs = w.Reserve(112 * part.subModels.size());
        w.PutName(at, part.name, 63);
        w.Put(at + 64, static_cast<int32_t>(part.subModels.size()));
        w.Put(at + 68, part.base);
        w.Put(at + 72, static_cast<int32_t>(subs));
        for (size_t m = 0; m < part.subModels.size(); ++m)
            WriteSubModel(w, subs + 112 * m, part.subModels[m]);
    }
    w.Put(204, static_cast<int32_t>(model.bodyParts.size()));
    w.Put(208, static_cast<int32_t>(parts));

    // 88-byte records in which only the bone at 36 and the origin at 40 are set.
    size_t attachments = w.Reserve(88 * model.attachments.size());
    for (size_t i = 0; i < model.attachments.size(); ++i) {
        w.Put(attachments + 88 * i + 36, model.attachments[i].bone);
        w.PutVector(attachments + 88 * i + 40, model.attachments[i].origin);
    }
    w.Put(212, static_cast<int32_t>(model.attachments.size()));
    w.Put(216, static_cast<int32_t>(attachments));
    return w.bytes;
}

// A zeroed header followed by the texture and skin blocks, with their counts and offsets in the
// same header slots as in the main file.
std::vector<uint8_t> BuildTextureFile(const Model& model)
{
    Writer w;
    w.Reserve(HeaderBytes);
    WriteTexturesAndSkins(w, model);
    return w.bytes;
}

// Offsets stored in the sequence records of the main file are relative to this file, whose records
// start after 76 zero bytes.
std::vector<uint8_t> BuildGroupFile(const Model& model, int group)
{
    Writer w;
    w.Reserve(76);
    for (const Sequence& s : model.sequences)
        if (s.group == group)
            WriteAnimation(w, model, s);
    return w.bytes;
}

void Animate(Sequence& sequence, int bone, int component, Cells cells, int blend)
{
    // Streams and bone lists grow on demand, so any blend and bone can be set first; setting the
    // same slot again keeps the last cells.
    if (sequence.streams.size() <= static_cast<size_t>(blend))
        sequence.streams.resize(static_cast<size_t>(blend) + 1);
    auto& bones = sequence.streams[static_cast<size_t>(blend)];
    if (bones.size() <= static_cast<size_t>(bone))
        bones.resize(static_cast<size_t>(bone) + 1);
    bones[static_cast<size_t>(bone)][static_cast<size_t>(component)] = std::move(cells);
}

// Two bones, arm a child of root with a first value of 10; one 11-frame idle sequence with no
// streams; one default texture in a single one-entry skin family; one sub-model of five vertices
// and two normals drawn as a single strip; and one attachment on bone 1 at (1, 2, 3).
Model SimpleModel()
{
    Model m;
    Bone root;
    root.name = "root";
    Bone arm;
    arm.name = "arm";
    arm.parent = 0;
    arm.values = {10, 0, 0, 0, 0, 0};
    m.bones = {root, arm};
    Sequence idle;
    idle.label = "idle";
    idle.frames = 11;
    m.sequences = {idle};
    m.textures = {Texture{}};
    m.skinFamilies = {{0}};
    SubModel sub;
    sub.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 0}};
    sub.vertexBones = {0, 0, 1, 1, 1};
    sub.normals = {{0, 0, 1}, {0, 0, -1}};
    sub.normalBones = {0, 1};
    Mesh mesh;
    mesh.normalCount = 2;
    // A single strip over all five vertices, each with four values written as given.
    mesh.commands = {{false, {{0, 0, 0, 0}, {1, 0, 64, 0}, {2, 1, 0, 64}, {3, 1, 64, 64}, {4, 0, 32, 32}}}};
    sub.meshes = {mesh};
    BodyPart part;
    part.subModels = {sub};
    m.bodyParts = {part};
    m.attachments = {{1, {1, 2, 3}}};
    return m;
}

} // namespace kollo2::testmodel
