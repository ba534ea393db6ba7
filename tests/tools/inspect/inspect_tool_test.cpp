// kollo2-inspect reports what the game's own readers make of X files and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "support/inspect_tool.h"


TEST(InspectTool, PrintsMeshCountsAndTextureNamesPictureSizesAndReaderErrors)
{
    InspectResult cube = Inspect(FIXTURES_DIR "/conformance/x/test_cube_compressed.x");
    EXPECT_EQ(cube.status, 0);
    EXPECT_NE(cube.output.find("vertices 24\nfaces 12\n"), std::string::npos) << cube.output;
    EXPECT_NE(cube.output.find("subsets 1\nsubset 0 texture (none)"), std::string::npos) << cube.output;

    InspectResult framed = Inspect(FIXTURES_DIR "/render/frames_and_materials.x");
    EXPECT_NE(framed.output.find("subset 0 texture \"grey_8x8.jpg\""), std::string::npos) << framed.output;

    InspectResult picture = Inspect(FIXTURES_DIR "/render/alpha_2x2.tga");
    EXPECT_EQ(picture.status, 0);
    EXPECT_NE(picture.output.find("size 2 x 2\nalpha yes"), std::string::npos) << picture.output;

    InspectResult broken = Inspect(FIXTURES_DIR "/render/truncated.bmp");
    EXPECT_NE(broken.status, 0);
    EXPECT_NE(broken.output.find("cannot decode"), std::string::npos) << broken.output;

    InspectResult truncated = Inspect(FIXTURES_DIR "/render/truncated_mesh.x");
    EXPECT_NE(truncated.status, 0);
    EXPECT_NE(truncated.output.find("truncated_mesh.x: expected a number"), std::string::npos) << truncated.output;
}
