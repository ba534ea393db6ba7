// kollo2-inspect on model files prints what the game's reader makes of them.
#include <gtest/gtest.h>

#include "support/studio_test_support.h"
#include "support/inspect_tool.h"

using namespace kollo2;

TEST(InspectMdl, PrintsTheConformanceModelsTables)
{
    // Each expected line is looked for anywhere in the output, so the test does not depend on the
    // order of the tables.
    InspectResult o = Inspect(ConformanceFolder() + "/man.mdl");
    EXPECT_EQ(o.status, 0) << o.output;
    for (const char* line : {"bones 8", "bone 4 \"Spine\" parent 1", "controller 1 number 1 bone 7 type 0x20",
                             "sequence 1 \"walk\" fps 30 frames 26 blends 1 group 0", "sub-model 2 \"reference_head3\"",
                             "family 1: 3 4 2", "texture 3 \"UpperBody_Yellow.bmp\" 28x32",
                             "attachment 0 bone 6 origin (0, 3.5, 0)"})
        EXPECT_NE(o.output.find(line), std::string::npos) << line << "\n" << o.output;
}

TEST(InspectMdl, BadFileExitsNonZeroWithTheReadersMessage)
{
    ScratchFolder folder;
    testmodel::Model model = testmodel::SimpleModel();
    // Bone 0 is given parent 1, and the reader demands a parent that comes before the bone.
    model.bones[0].parent = 1;
    folder.Write("bad.mdl", testmodel::BuildMain(model));
    InspectResult o = Inspect(folder.Path() + "/bad.mdl");
    EXPECT_NE(o.status, 0);
    // The reader's own message follows the "unable to open" and the file name.
    EXPECT_NE(o.output.find("unable to open bad.mdl: bone 0: parent 1 is not an earlier bone"), std::string::npos)
        << o.output;
}
