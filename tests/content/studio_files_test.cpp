// The generated studio models, checked field by field in the layout the game
// reads (until the game's own model cache can load them here): the sequences
// the game selects, companions and group files, bone order, attachments, and
// triangle commands that stay inside their tables and face outward once drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "data_paths.h"

namespace {
// Reads values in the machine's byte order from a whole model file held in memory. Each read goes
// through bytes.at on its last byte, so a field that runs past the end throws std::out_of_range.
struct File {
    std::vector<uint8_t> bytes;
    int Int(size_t at) const
    {
        int v;
        // Checking at + 3 and stepping back three bytes bounds-checks all four bytes with one
        // call; for example Int(8) checks byte 11 and copies bytes 8 to 11.
        std::memcpy(&v, &bytes.at(at + 3) - 3, 4);
        return v;
    }
    float Float(size_t at) const
    {
        float v;
        std::memcpy(&v, &bytes.at(at + 3) - 3, 4);
        return v;
    }
    int16_t Short(size_t at) const
    {
        int16_t v;
        std::memcpy(&v, &bytes.at(at + 1) - 1, 2);
        return v;
    }
    // Reads up to the first zero byte; only the start offset goes through at.
    std::string Text(size_t at) const { return std::string(reinterpret_cast<const char*>(&bytes.at(at))); }
};

// Reads the whole file; a missing file leaves bytes empty, so the first field read throws.
File Load(const std::string& name)
{
    std::ifstream in(DataPath("model/" + name), std::ios::binary);
    File f;
    f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return f;
}

// The count is the int at 164, and the table starts at the offset stored at 168. Records lie 176
// bytes apart, each beginning with its label.
std::set<std::string> Sequences(const File& f)
{
    std::set<std::string> labels;
    for (int i = 0; i < f.Int(164); ++i)
        labels.insert(f.Text(f.Int(168) + 176 * i));
    return labels;
}

void ExpectSequences(const std::string& model, std::initializer_list<const char*> wanted)
{
    std::set<std::string> labels = Sequences(Load(model));
    for (const char* w : wanted)
        EXPECT_TRUE(labels.count(w)) << model << " lacks " << w;
}

// Signed volume of the rest pose as drawn: the game mirrors y and maps the
// model's (x, y, z) to the world's (-y, z, x) for an unturned object.
double DrawnVolume(const File& f)
{
    // Origins add up along parents, which works in one pass only because every parent index is
    // lower than its child's, as TablesInOrderAndFacesOutward checks. A negative parent marks a
    // root.
    int bones = f.Int(140), boneIndex = f.Int(144);
    std::vector<std::array<double, 3>> origin(bones);
    for (int b = 0; b < bones; ++b) {
        int at = boneIndex + 112 * b, parent = f.Int(at + 32);
        for (int c = 0; c < 3; ++c)
            origin[b][c] = f.Float(at + 64 + 4 * c) + (parent >= 0 ? origin[parent][c] : 0.0);
    }
    double volume = 0;
    for (int p = 0; p < f.Int(204); ++p) {
        int part = f.Int(208) + 76 * p, sub = f.Int(part + 72);
        int verts = f.Int(sub + 80), vertBones = f.Int(sub + 84), vertIndex = f.Int(sub + 88);
        auto world = [&](int v) {
            int b = f.bytes.at(vertBones + v);
            // A vertex is placed by its bone's summed origin alone, with no bone rotation, then
            // mapped to (-y, z, x). That map has determinant -1, so it reverses winding.
            double x = f.Float(vertIndex + 12 * v) + origin[b][0], y = f.Float(vertIndex + 12 * v + 4) + origin[b][1],
                   z = f.Float(vertIndex + 12 * v + 8) + origin[b][2];
            return std::array<double, 3>{-y, z, x};
        };
        auto add = [&](int a, int b, int c) {
            EXPECT_LT(std::max({a, b, c}), verts);
            auto p0 = world(a), p1 = world(b), p2 = world(c);
            // Adds the triple product p0 · (p1 × p2); over a closed surface these sum to six times
            // the enclosed volume, positive when the faces wind outward.
            volume += p0[0] * (p1[1] * p2[2] - p1[2] * p2[1]) - p0[1] * (p1[0] * p2[2] - p1[2] * p2[0]) +
                      p0[2] * (p1[0] * p2[1] - p1[1] * p2[0]);
        };
        for (int m = 0; m < f.Int(sub + 72); ++m) {
            size_t at = f.Int(f.Int(sub + 76) + 20 * m + 4);
            // A command list is a run of shorts ended by 0. Each count n is followed by |n| vertex
            // records of 8 bytes whose first short is the vertex index. Negative n makes a fan
            // around v[0], positive a strip.
            for (int n; (n = f.Short(at)) != 0;) {
                at += 2;
                std::vector<int> v;
                for (int k = 0; k < std::abs(n); ++k, at += 8)
                    v.push_back(f.Short(at));
                // Strip triangles alternate their vertex order so all keep one winding; indices
                // 0,1,2,3 give (1,2,0), then (1,3,2).
                if (n < 0)
                    for (size_t k = 0; k + 2 < v.size(); ++k)
                        add(v[k + 1], v[k + 2], v[0]);
                else
                    for (size_t k = 0; k + 2 < v.size(); ++k)
                        k % 2 ? add(v[k], v[k + 2], v[k + 1]) : add(v[k + 1], v[k + 2], v[k]);
            }
        }
    }
    return volume / 6;
}

// The nine models whose tables and drawn winding are checked.
const char* const kModels[] = {"gg.mdl", "monster1.mdl", "monster2.mdl", "monster3.mdl", "roller1.mdl",
                               "flyer1.mdl", "flyer2.mdl", "gun1.mdl", "gun_post1.mdl"};
} // namespace

TEST(GeneratedModels, SequencesTheGameSelects)
{
    ExpectSequences("gg.mdl", {"idle", "idle1", "idle2", "idle3", "idle4", "run1", "pain1", "die_back"});
    for (const char* m : {"monster1.mdl", "monster2.mdl", "monster3.mdl"})
        ExpectSequences(m, {"run1", "run2", "hit1", "die_back1", "death_back1", "idle1"});
    ExpectSequences("roller1.mdl", {"run2"});
    for (const char* m : {"flyer1.mdl", "flyer2.mdl"})
        ExpectSequences(m, {"fly", "idle1", "death", "dying_begin", "dying_fall", "dying_land"});
    ExpectSequences("gun1.mdl", {"idle1", "shoot1"});
}

TEST(GeneratedModels, CompanionGroupsSkinsAndAttachments)
{
    File gg = Load("gg.mdl");
    EXPECT_EQ(gg.Int(180), 0); // textures come from the companion
    File ggT = Load("ggT.mdl");
    EXPECT_GT(ggT.Int(180), 0);
    EXPECT_GT(ggT.Int(196), 0);
    File flyer1 = Load("flyer1.mdl");
    EXPECT_EQ(gg.Text(0).substr(0, 4), "IDST");
    EXPECT_EQ(flyer1.Int(172), 2);
    File group = Load("flyer101.mdl");
    EXPECT_EQ(group.Text(0).substr(0, 4), "IDSQ");
    // Each sequence marked 1 at offset 156 must store, at 124, an offset that lies within the
    // group file.
    for (int s = 0; s < flyer1.Int(164); ++s) {
        int at = flyer1.Int(168) + 176 * s;
        if (flyer1.Int(at + 156) == 1) { // its animation lies inside the group file
            EXPECT_LT(static_cast<size_t>(flyer1.Int(at + 124)), group.bytes.size());
        }
    }
    EXPECT_GE(Load("monster1.mdl").Int(196), 3);
    File flyer2 = Load("flyer2.mdl");
    ASSERT_GE(flyer2.Int(212), 2);
    for (int a = 0; a < 2; ++a) // both nozzles sit at the back, apart from each other
        EXPECT_LT(flyer2.Float(flyer2.Int(216) + 88 * a + 40), -10.0f);
    EXPECT_NE(flyer2.Float(flyer2.Int(216) + 44), flyer2.Float(flyer2.Int(216) + 88 + 44));
}

TEST(GeneratedModels, TablesInOrderAndFacesOutward)
{
    for (const char* name : kModels) {
        SCOPED_TRACE(name);
        File f = Load(name);
        // A file this long keeps the header reads below inside it; the int at 72 must equal the
        // file's own length.
        ASSERT_GT(f.bytes.size(), 244u);
        EXPECT_EQ(f.Int(72), static_cast<int>(f.bytes.size()));
        for (int b = 0; b < f.Int(140); ++b)
            EXPECT_LT(f.Int(f.Int(144) + 112 * b + 32), b);
        for (int s = 0; s < f.Int(164); ++s)
            EXPECT_GT(f.Float(f.Int(168) + 176 * s + 32), 0.0f); // frames per second
        // A positive drawn volume means the faces wind outward after the game's mirror.
        EXPECT_GT(DrawnVolume(f), 0.0);
    }
}
