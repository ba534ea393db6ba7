// Every generated X file through the game's X reader: it parses, its textures
// decode, and after the loader's y/z exchange its faces point outward.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/data_paths.h"
#include "platform/image_decode.h"
#include "render/xfile_reader.h"

using namespace kollo2;

namespace {
std::vector<std::string> XFiles()
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(DataPath("xfiles")))
        if (e.path().extension() == ".x")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Signed volume of the mesh as the game holds it (y and z exchanged, the first
// two corners of each triangle exchanged): positive when faces point outward
// in the left-handed world where a face is front when (b-a)x(c-a) faces the eye.
double LoadedVolume(const XFileData& data)
{
    auto loaded = [&](uint32_t i) {
        const Vector3& p = data.positions[i];
        return std::array<double, 3>{p.x, p.z, p.y};
    };
    double volume = 0;
    for (size_t t = 0; t + 2 < data.triangles.size(); t += 3) {
        auto a = loaded(data.triangles[t + 1]), b = loaded(data.triangles[t]), c = loaded(data.triangles[t + 2]);
        volume += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                  a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return volume / 6;
}
} // namespace

TEST(GeneratedXFiles, EveryNamedMeshExists)
{
    for (const char* name : {"heart1.x", "health1.x", "energy1.x", "bugs.x", "clock.x", "armour1.x", "superspeed.x",
                             "god.x", "glue.x", "bomba+1.x", "bomba+2.x", "bomba1_3ds.x", "floor1.x"})
        EXPECT_TRUE(std::filesystem::exists(DataPath("xfiles/") + name)) << name;
}

TEST(GeneratedXFiles, ReadWithTexturesAndOutwardFaces)
{
    std::vector<std::string> names = XFiles();
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        XFileData data;
        std::string error;
        ASSERT_TRUE(ReadXFile(DataPath("xfiles/" + name), data, error)) << error;
        EXPECT_GT(data.triangles.size(), 0u);
        EXPECT_EQ(data.triangleMaterials.size() * 3, data.triangles.size());
        ASSERT_FALSE(data.materials.empty());
        for (const XMaterialRecord& m : data.materials) {
            Image image;
            EXPECT_TRUE(DecodeImage(DataPath("xfiles/" + m.textureFile), image)) << m.textureFile;
        }
        EXPECT_GT(LoadedVolume(data), 0.0) << "faces point inward after loading";
    }
}

TEST(GeneratedXFiles, FloorCoversTheGridAtItsScale)
{
    XFileData data;
    std::string error;
    ASSERT_TRUE(ReadXFile(DataPath("xfiles/floor1.x"), data, error)) << error;
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f, top = -1e9f;
    for (const Vector3& p : data.positions) { // file z is the game's y
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.y), maxZ = std::max(maxZ, p.y);
        top = std::max(top, p.z);
    }
    // Scale (10, 1, 11.3) at (1020, -30, 1010) must reach past the outer cell edges -35 and 2065.
    EXPECT_LE(1020 + minX * 10, -35);
    EXPECT_GE(1020 + maxX * 10, 2065);
    EXPECT_LE(1010 + minZ * 11.3f, -35);
    EXPECT_GE(1010 + maxZ * 11.3f, 2065);
    EXPECT_NEAR(top, 0.0f, 0.01f);
}
