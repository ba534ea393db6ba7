/*
 * Checks ReadXFile and ReadXFileBytes, which read a model file's text, binary or compressed form
 * into one XFileData of positions, texture coordinates, triangle indices, per-triangle material
 * indices and materials. Conformance files are checked against known counts and against each
 * other, a small fixture shows frame offsets, polygon fans and mesh merging, and BinaryWriter
 * builds binary token streams by hand. The rejection cases expect false, a non-empty message and
 * no positions for damaged input, and further tests feed every prefix of three cubes and a deep
 * nesting of frames.
 */
#include "render/xfile_reader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/temp_folder.h"

using namespace kollo2;

namespace {
const std::string kConformance = FIXTURES_DIR "/conformance/x/";
const std::string kRender = FIXTURES_DIR "/render/";

// Writes the binary form token by token.
struct BinaryWriter {
    std::vector<uint8_t> bytes;
    // The header is the first 16 characters of the given string, which must hold at least that
    // many; tokens follow it.
    explicit BinaryWriter(const char* header) : bytes(header, header + 16) {}
    // Tokens are little-endian: a 16-bit token code, then for names and lists a 32-bit count.
    void Word(uint16_t w) { bytes.insert(bytes.end(), {uint8_t(w), uint8_t(w >> 8)}); }
    void Dword(uint32_t d) { for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(d >> (8 * i))); }
    // A name is code 1, its length, and its characters with no terminator.
    void Name(const std::string& s) { Word(1); Dword(uint32_t(s.size())); bytes.insert(bytes.end(), s.begin(), s.end()); }
    // An integer list is code 6 with a count and one 32-bit value per entry; Doubles below uses
    // code 7 and eight bytes per value.
    void Integers(std::initializer_list<uint32_t> values) { Word(6); Dword(uint32_t(values.size())); for (uint32_t v : values) Dword(v); }
    void Doubles(std::initializer_list<double> values)
    {
        Word(7);
        Dword(uint32_t(values.size()));
        for (double v : values) {
            uint8_t raw[8];
            std::memcpy(raw, &v, 8);
            bytes.insert(bytes.end(), raw, raw + 8);
        }
    }
    // Codes 0x0a and 0x0b open and close a braced data block.
    void Open() { Word(0x0a); }
    void Close() { Word(0x0b); }
};

bool Read(const std::vector<uint8_t>& bytes, XFileData& data, std::string& error)
{
    return ReadXFileBytes(bytes.data(), bytes.size(), data, error);
}
} // namespace

TEST(XFileReader, LoadsEveryConformanceFileWithTheDeclaredCounts)
{
    struct Case { const char* file; uint32_t meshes; size_t vertices; uint32_t faces; size_t subsets; };
    // Each row gives mesh, vertex, face and material counts; the vertex count also fixes the
    // texture-coordinate count, since every vertex gets one.
    const Case cases[] = {
        {"BCN_Epileptic.X", 3, 3014, 5126, 3},
        {"Testwuson.X", 1, 3205, 3732, 1},
        {"anim_test.x", 1, 1720, 840, 1},
        {"fromtruespace_bin32.x", 1, 4132, 6656, 1},
        {"kwxport_test_cubewithvcolors.x", 1, 24, 12, 3},
        {"test.x", 1, 24, 12, 1},
        {"test_cube_binary.x", 1, 24, 12, 1},
        {"test_cube_compressed.x", 1, 24, 12, 1},
        {"test_cube_text.x", 1, 24, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        XFileData data;
        std::string error;
        ASSERT_TRUE(ReadXFile(kConformance + c.file, data, error)) << error;
        EXPECT_EQ(data.meshCount, c.meshes);
        EXPECT_EQ(data.positions.size(), c.vertices);
        EXPECT_EQ(data.texCoords.size(), c.vertices);
        EXPECT_EQ(data.faceCount, c.faces);
        EXPECT_EQ(data.materials.size(), c.subsets);
        // Triangles hold three indices each with one material per triangle, and every index must
        // point inside positions and materials.
        EXPECT_EQ(data.triangles.size(), 3 * data.triangleMaterials.size());
        for (uint32_t index : data.triangles)
            ASSERT_LT(index, data.positions.size());
        for (uint32_t material : data.triangleMaterials)
            ASSERT_LT(material, data.materials.size());
    }
}

TEST(XFileReader, TextBinaryAndCompressedFormsOfOneCubeAgree)
{
    XFileData text, binary, compressed;
    std::string error;
    ASSERT_TRUE(ReadXFile(kConformance + "test_cube_text.x", text, error)) << error;
    ASSERT_TRUE(ReadXFile(kConformance + "test_cube_binary.x", binary, error)) << error;
    ASSERT_TRUE(ReadXFile(kConformance + "test_cube_compressed.x", compressed, error)) << error;
    // Triangle lists must match exactly across all three forms; positions are compared exactly
    // between binary and compressed only.
    EXPECT_EQ(binary.triangles, text.triangles);
    EXPECT_EQ(compressed.triangles, binary.triangles);
    ASSERT_EQ(binary.positions.size(), compressed.positions.size());
    for (size_t i = 0; i < binary.positions.size(); ++i) {
        EXPECT_EQ(binary.positions[i].x, compressed.positions[i].x);
        EXPECT_EQ(binary.positions[i].y, compressed.positions[i].y);
        EXPECT_EQ(binary.positions[i].z, compressed.positions[i].z);
    }
}

TEST(XFileReader, ReadsTextureNamesOfTheMaterials)
{
    XFileData data;
    std::string error;
    ASSERT_TRUE(ReadXFile(kConformance + "kwxport_test_cubewithvcolors.x", data, error)) << error;
    ASSERT_EQ(data.materials.size(), 3u);
    // The C++ literal puts two backslash characters at each separator, so the name is expected
    // with those pairs intact.
    EXPECT_EQ(data.materials[1].textureFile, "C:\\\\code\\\\sourceforge\\\\kwxport\\\\trunkMerged\\\\test\\\\data\\\\top.tga");
}

TEST(XFileReader, AppliesFramesFansPolygonsAndCombinesMeshes)
{
    XFileData data;
    std::string error;
    ASSERT_TRUE(ReadXFile(kRender + "frames_and_materials.x", data, error)) << error;
    EXPECT_EQ(data.meshCount, 2u);
    EXPECT_EQ(data.faceCount, 3u);
    ASSERT_EQ(data.positions.size(), 7u);
    // The frame moves the quad by (10, 20, 30); the bare mesh stays.
    EXPECT_EQ(data.positions[2].x, 11.0f);
    EXPECT_EQ(data.positions[2].y, 21.0f);
    EXPECT_EQ(data.positions[2].z, 30.0f);
    EXPECT_EQ(data.positions[5].z, 1.0f);
    EXPECT_EQ(data.texCoords[2], (std::array<float, 2>{1.0f, 1.0f}));
    EXPECT_EQ(data.texCoords[5], (std::array<float, 2>{0.0f, 0.0f}));
    // The quad fans into 0,1,2 and 0,2,3, a second face gives 0,2,3, and the bare mesh's triangle
    // is shifted past the first mesh's four vertices to 4,5,6.
    EXPECT_EQ(data.triangles, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 2, 3, 4, 5, 6}));
    // One material index for two faces holds for both; the bare mesh gets a plain material.
    EXPECT_EQ(data.triangleMaterials, (std::vector<uint32_t>{1, 1, 1, 2}));
    // Two materials come from the file and the third is the plain one appended for the bare mesh.
    ASSERT_EQ(data.materials.size(), 3u);
    EXPECT_EQ(data.materials[0].diffuse, (ColorValue{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(data.materials[0].power, 5.0f);
    EXPECT_EQ(data.materials[0].specular, (ColorValue{0.1f, 0.2f, 0.3f, 0.0f}));
    EXPECT_EQ(data.materials[0].textureFile, "grey_8x8.jpg");
    EXPECT_EQ(data.materials[1].diffuse, (ColorValue{0.0f, 1.0f, 0.0f, 0.5f}));
    EXPECT_EQ(data.materials[1].textureFile, "missing.bmp");
    EXPECT_EQ(data.materials[2].textureFile, "");
}

TEST(XFileReader, ReadsBinaryFilesWithDoubleFloats)
{
    // The header picks the binary form read with double floats; the mesh has three vertices given
    // as nine doubles.
    BinaryWriter w("xof 0303bin 0064");
    w.Name("Mesh");
    w.Name("Tri");
    w.Open();
    w.Integers({3});
    w.Doubles({0.5, 0, 0, 0, 0, 1.25, 1, 0, 0});
    // One face of three corners with indices 0, 1 and 2.
    w.Integers({1, 3, 0, 1, 2});
    w.Integers({}); // an empty list carries nothing
    w.Close();
    XFileData data;
    std::string error;
    ASSERT_TRUE(Read(w.bytes, data, error)) << error;
    ASSERT_EQ(data.positions.size(), 3u);
    EXPECT_EQ(data.positions[0].x, 0.5f);
    EXPECT_EQ(data.positions[1].z, 1.25f);
    EXPECT_EQ(data.triangles, (std::vector<uint32_t>{0, 1, 2}));
}

TEST(XFileReader, RejectsDamagedFilesWithAMessage)
{
    // text prefixes the text-form header and zip the compressed-form header to raw body bytes.
    auto text = [](const std::string& body) {
        std::string s = "xof 0303txt 0032" + body;
        return std::vector<uint8_t>(s.begin(), s.end());
    };
    auto zip = [](std::vector<uint8_t> body) {
        std::string header = "xof 0303tzip0032";
        body.insert(body.begin(), header.begin(), header.end());
        return body;
    };
    // An integer list opened by hand: code 6 and a count, with no values after it.
    BinaryWriter longList("xof 0303bin 0032");
    longList.Name("Mesh");
    longList.Open();
    longList.Word(6);
    longList.Dword(0x40000000); // far more numbers than the file holds
    // Counts far beyond what the rest of the file could hold, which must be
    // refused before anything is made for them.
    const std::string triangle = "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; ";
    BinaryWriter hugeMaterials("xof 0303bin 0064");
    hugeMaterials.Name("Mesh");
    hugeMaterials.Open();
    hugeMaterials.Integers({3});
    hugeMaterials.Doubles({0, 0, 0, 1, 0, 0, 0, 1, 0});
    hugeMaterials.Integers({1, 3, 0, 1, 2});
    hugeMaterials.Name("MeshMaterialList");
    hugeMaterials.Open();
    // Material count 4000000000, one index, index 0: the binary twin of the first text case.
    hugeMaterials.Integers({4000000000u, 1, 0});
    hugeMaterials.Close();
    hugeMaterials.Close();
    const char* const tooLarge = "a count larger than the rest of the file";
    // A null error accepts any non-empty message; a set one must match exactly.
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* error = nullptr; };
    // The 5000 spaces of padding give the file room for a count of 5000, so that case is stopped
    // by the 4096-material limit rather than the file-size check.
    const Case cases[] = {
        {"huge material count", text(triangle + "MeshMaterialList { 4000000000; 1; 0;; } }"), tooLarge},
        {"huge material count, binary", hugeMaterials.bytes, tooLarge},
        {"huge vertex count", text("Mesh { 4294967295; 0;0;0;; }"), tooLarge},
        {"huge face count", text("Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 4294967295; 3;0,1,2;; }"), tooLarge},
        {"huge corner count", text("Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 4294967295;0,1,2;; }"), tooLarge},
        {"huge texture coordinate count", text(triangle + "MeshTextureCoords { 4000000000; 0;0;; } }"), tooLarge},
        {"huge material index count", text(triangle + "MeshMaterialList { 1; 4000000000; 0;; } }"), tooLarge},
        {"empty", {}},
        {"not an X file", text("")},
        {"unknown format", {'x', 'o', 'f', ' ', '0', '3', '0', '3', 'z', 'z', 'z', ' ', '0', '0', '3', '2'}},
        {"no mesh", text("Frame A { }")},
        {"face index out of range", text("Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,3;; }")},
        {"material index out of range",
         text("Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshMaterialList { 1; 1; 1;; } }")},
        {"unclosed mesh", text("Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;")},
        {"word where a number belongs", text("Mesh { three; }")},
        {"unterminated string", text("Material M { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"a.bmp }")},
        {"negative count", text("Mesh { -3; }")},
        {"list longer than the file", longList.bytes},
        // Room in the file for the count, but far more than a mesh can use.
        {"more materials than a mesh can use",
         text(triangle + "MeshMaterialList { 5000; 1; 0;; } }" + std::string(5000, ' ')), "more than 4096 materials"},
        // Inflating towards a size announced beyond what a model file may be.
        {"compressed size beyond the limit", zip({0xff, 0xff, 0xff, 0xff}),
         "compressed file announces more than 67108864 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XFileData data;
        std::string error;
        EXPECT_FALSE(Read(c.bytes, data, error));
        EXPECT_FALSE(error.empty());
        if (c.error) {
            EXPECT_EQ(error, c.error);
        }
        // Every failure must leave positions empty, so a rejected file yields no half-built mesh.
        EXPECT_TRUE(data.positions.empty());
    }
}

TEST(XFileReader, EveryTruncationOfTheCubesFailsOrLoadsWithoutHarm)
{
    for (const char* file : {"test_cube_text.x", "test_cube_binary.x", "test_cube_compressed.x"}) {
        SCOPED_TRACE(file);
        std::vector<uint8_t> whole = ReadBytes(kConformance + file);
        // Every prefix from 0 bytes up to one short of the whole file is read; a failure needs a
        // message, and whatever loads must keep triangle indices inside positions.
        for (size_t length = 0; length < whole.size(); ++length) {
            std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(length));
            XFileData data;
            std::string error;
            if (!Read(part, data, error)) {
                ASSERT_FALSE(error.empty()) << length;
            }
            for (uint32_t index : data.triangles)
                ASSERT_LT(index, data.positions.size());
        }
    }
}

TEST(XFileReader, DeeplyNestedFramesAreRefused)
{
    std::string s = "xof 0303txt 0032";
    // 100000 unclosed Frame openings; the reader must stop with exactly the nesting message rather
    // than any other error.
    for (int i = 0; i < 100000; ++i)
        s += "Frame {";
    XFileData data;
    std::string error;
    EXPECT_FALSE(ReadXFileBytes(reinterpret_cast<const uint8_t*>(s.data()), s.size(), data, error));
    EXPECT_EQ(error, "frames nested too deeply");
}
