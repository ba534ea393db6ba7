// kollo2-inspect reports what the game's own readers make of X files and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/image_encode.h"
#include "support/inspect_tool.h"
#include "support/temp_folder.h"

using namespace kollo2;


TEST(InspectTool, PrintsMeshCountsAndTextureNamesPictureSizesAndReaderErrors)
{
    // A cube with four corners and two triangles to each of its six faces fits 24 vertices and 12
    // faces.
    InspectResult cube = Inspect(FIXTURES_DIR "/conformance/x/test_cube_compressed.x");
    EXPECT_EQ(cube.status, 0);
    EXPECT_NE(cube.output.find("vertices 24\nfaces 12\n"), std::string::npos) << cube.output;
    // A subset without a texture prints "(none)".
    EXPECT_NE(cube.output.find("subsets 1\nsubset 0 texture (none)"), std::string::npos) << cube.output;

    InspectResult framed = Inspect(FIXTURES_DIR "/render/frames_and_materials.x");
    EXPECT_NE(framed.output.find("subset 0 texture \"grey_8x8.jpg\""), std::string::npos) << framed.output;

    InspectResult picture = Inspect(FIXTURES_DIR "/render/alpha_2x2.tga");
    EXPECT_EQ(picture.status, 0);
    EXPECT_NE(picture.output.find("size 2 x 2\nalpha yes"), std::string::npos) << picture.output;

    // A damaged picture gives a non-zero status and "cannot decode".
    InspectResult broken = Inspect(FIXTURES_DIR "/render/truncated.bmp");
    EXPECT_NE(broken.status, 0);
    EXPECT_NE(broken.output.find("cannot decode"), std::string::npos) << broken.output;

    InspectResult truncated = Inspect(FIXTURES_DIR "/render/truncated_mesh.x");
    EXPECT_NE(truncated.status, 0);
    // A mesh reader error is printed after the file's name.
    EXPECT_NE(truncated.output.find("truncated_mesh.x: expected a number"), std::string::npos) << truncated.output;
}

TEST(InspectTool, ReadsPngPicturesAndRefusesAHeaderClaimingAHugePicture)
{
    TempFolder folder;
    // Two pixels of four channels each take 8 bytes.
    const uint8_t pixels[2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(WritePng((folder / "small.png").string(), 2, 1, 4, pixels));
    InspectResult png = Inspect((folder / "small.png").string());
    EXPECT_EQ(png.status, 0);
    EXPECT_NE(png.output.find("size 2 x 1\nalpha yes"), std::string::npos) << png.output;

    // 18 bytes: a plain 32-bit TGA header of 16384 by 16384 pixels and no pixels.
    WriteBytes(folder / "big.tga", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x40, 0x00, 0x40, 32, 0x20});
    // The header claims 16384 * 16384 * 4 = 1073741824 bytes of pixels and holds none; the
    // inspector refuses it with "cannot decode" and a failing status.
    InspectResult big = Inspect((folder / "big.tga").string());
    EXPECT_NE(big.status, 0);
    EXPECT_NE(big.output.find("cannot decode"), std::string::npos) << big.output;
}
