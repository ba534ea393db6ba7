// Reading model files: the main file, its texture companion and group files,
// and the refusal of missing or damaged files.
#include <gtest/gtest.h>

#include <functional>

#include "render/model_cache.h"
#include "render/studio_layout.h"
#include "support/studio_test_support.h"

using namespace kollo2;

using namespace testmodel;

TEST(ModelFiles, CompanionNamesReplaceTheLastFourCharacters)
{
    // Both names are built from the stem before ".mdl": the companion adds "T", and the group
    // number is written with two digits, so 1 becomes "01" while 12 stays "12".
    EXPECT_EQ(TextureCompanionName("gg.mdl"), "ggT.mdl");
    EXPECT_EQ(GroupFileName("gg.mdl", 1), "gg01.mdl");
    EXPECT_EQ(GroupFileName("gun_post1.mdl", 12), "gun_post112.mdl");
}

TEST(ModelFiles, ConformanceModelTakesTexturesFromItsCompanionAndAnimationFromGroupOne)
{
    // The conformance model's main file holds no textures, so reading it also reads the companion
    // manT.mdl.
    std::unique_ptr<ModelFile> file = ReadModelFiles(ConformanceFolder(), "man.mdl");
    EXPECT_EQ(file->name, "man.mdl");
    studio::Header main = studio::HeaderOf(file->images.main);
    EXPECT_EQ(main.TextureCount(), 0);
    ASSERT_FALSE(file->textureFile.empty());
    // The texture image points into the companion's bytes, not into the main file's bytes.
    EXPECT_EQ(file->images.texture.data(), file->textureFile.data());
    EXPECT_GT(studio::HeaderOf(file->images.texture).TextureCount(), 0);
    // With two groups, group 0 lives in the main file and its slot stays empty, while group 1 is
    // read from man01.mdl.
    EXPECT_EQ(main.GroupCount(), 2);
    EXPECT_FALSE(file->groupFiles[1].empty());
    EXPECT_TRUE(file->groupFiles[0].empty());
    // The largest triangle count of any sub-model is worked out while the files are read.
    EXPECT_GT(file->sizes.largestSubModelTriangles, 0);
}

TEST(ModelFiles, ModelWithTexturesOpensNoCompanionAndOneGroupOpensNoGroupFile)
{
    ScratchFolder folder; // holds no "testT.mdl" and no "test01.mdl": opening either would be fatal
    std::unique_ptr<ModelFile> file = folder.Read(SimpleModel());
    EXPECT_TRUE(file->textureFile.empty());
    // When the main file holds the textures, the texture image points into the main file's bytes.
    EXPECT_EQ(file->images.texture.data(), file->mainFile.data());
}

TEST(ModelFiles, ThreeGroupsOpenTheFilesNumberedOneAndTwo)
{
    // A copy of the first sequence, renamed and moved to group 2 with three frames, gives the
    // third group some animation to hold.
    Model model = SimpleModel();
    model.groupCount = 3;
    Sequence walk = model.sequences[0];
    walk.label = "walk";
    walk.group = 2;
    walk.frames = 3;
    Animate(walk, 1, 5, RunCells(3, 3, {0, 100, 200}));
    model.sequences.push_back(walk);
    ScratchFolder folder;
    folder.Write("test01.mdl", BuildGroupFile(model, 1));
    folder.Write("test02.mdl", BuildGroupFile(model, 2));
    std::unique_ptr<ModelFile> file = folder.Read(model);
    EXPECT_FALSE(file->groupFiles[1].empty());
    // The group file is kept byte for byte as it was written.
    EXPECT_EQ(file->groupFiles[2], BuildGroupFile(model, 2));
    // There is no fourth group, so slot 3 stays empty.
    EXPECT_TRUE(file->groupFiles[3].empty());
}

TEST(ModelFilesDeath, MissingFilesEndTheProgramWithTheirName)
{
    ScratchFolder folder;
    // The dots are escaped because the expected message is matched as a regular expression.
    STUDIO_EXPECT_FATAL(ReadModelFiles(folder.Path(), "nothing.mdl"), "unable to open nothing\\.mdl");

    // This main file is built without textures, so the reader looks for its companion bareT.mdl
    // and fails there.
    folder.Write("bare.mdl", BuildMain(SimpleModel(), false));
    STUDIO_EXPECT_FATAL(ReadModelFiles(folder.Path(), "bare.mdl"), "unable to open bareT\\.mdl");

    Model grouped = SimpleModel();
    // The file claims two groups, but no grouped01.mdl is written, so the reader must fail on the
    // group file.
    grouped.groupCount = 2;
    folder.Write("grouped.mdl", BuildMain(grouped));
    STUDIO_EXPECT_FATAL(ReadModelFiles(folder.Path(), "grouped.mdl"), "unable to open grouped01\\.mdl");
}

// Every file of the conformance model cut short must be refused, never read past.
TEST(ModelFilesDeath, TruncatedConformanceModelIsRefused)
{
    std::vector<uint8_t> whole;
    {
        // Scoping the read model to this block releases it before the damaged copies are written.
        std::unique_ptr<ModelFile> file = ReadModelFiles(ConformanceFolder(), "man.mdl");
        whole = file->mainFile;
    }
    ScratchFolder folder;
    // The companions are copied unchanged, so only the main file is damaged.
    for (const char* companion : {"manT.mdl", "man01.mdl"}) {
        std::filesystem::copy_file(ConformanceFolder() + "/" + companion, folder.Path() + "/" + companion);
    }
    // The cuts run from an empty file to half of the file; "(.|\n)*" lets the match cross line
    // breaks between the file name and the reason.
    for (size_t cut : {size_t{0}, size_t{100}, size_t{219}, whole.size() / 2}) {
        // Each pass overwrites man.mdl with the first cut bytes of the whole file.
        folder.Write("man.mdl", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(cut)));
        STUDIO_EXPECT_FATAL(ReadModelFiles(folder.Path(), "man.mdl"), "unable to open man\\.mdl(.|\n)*model file")
            << "cut at " << cut;
    }
}

// One damage case: what names the test, apply changes a valid simple model, and reason is text
// that the fatal message must contain.
struct Damage {
    const char* what;
    std::function<void(Model&)> apply;
    const char* reason;
};

class HostileModel : public testing::TestWithParam<Damage> {};

TEST_P(HostileModel, IsRefusedWithTheReasonOnStandardError)
{
    Model model = SimpleModel();
    GetParam().apply(model);
    ScratchFolder folder;
    folder.Write("bad.mdl", BuildMain(model));
    // This file is written for every case, so cases that move animation into group 1 reach the
    // checks instead of failing to open the group file.
    folder.Write("bad01.mdl", BuildGroupFile(model, 1)); // ends right after its streams
    STUDIO_EXPECT_FATAL(ReadModelFiles(folder.Path(), "bad.mdl"),
                        std::string("unable to open bad\\.mdl(.|\n)*") + GetParam().reason);
}

// Returns the first mesh of the first sub-model of the first body part.
Mesh& FirstMesh(Model& m) { return m.bodyParts[0].subModels[0].meshes[0]; }

// Animation in group file 1, which ends with it: a stream read beyond it leaves the file.
void InGroupFile(Model& m)
{
    // Moving sequence 0 into group 1 places its animation stream in bad01.mdl, so a stream that
    // overruns runs off the end of that file.
    m.groupCount = 2;
    m.sequences[0].group = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Studio, HostileModel,
    testing::Values(
        Damage{"parent after child", [](Model& m) { m.bones[0].parent = 1; }, "parent 1 is not an earlier bone"},
        Damage{"missing controller", [](Model& m) { m.bones[1].controllers[3] = 0; }, "controller 0 does not exist"},
        Damage{"too many bones", [](Model& m) { m.bones.resize(129); }, "129 bones"},
        Damage{"vertex index", [](Model& m) { FirstMesh(m).commands[0].vertices[2][0] = 5; },
               "names a vertex or normal that does not exist"},
        Damage{"normal index", [](Model& m) { FirstMesh(m).commands[0].vertices[2][1] = 2; },
               "names a vertex or normal that does not exist"},
        Damage{"vertex bone", [](Model& m) { m.bodyParts[0].subModels[0].vertexBones[1] = 2; },
               "vertex bone 1 names a bone"},
        Damage{"skin reference", [](Model& m) { FirstMesh(m).skinRef = 1; }, "skin reference 1"},
        Damage{"skin entry", [](Model& m) { m.skinFamilies[0][0] = 3; }, "names a texture that does not exist"},
        Damage{"zero base", [](Model& m) { m.bodyParts[0].base = 0; }, "base of 0"},
        Damage{"group beyond count", [](Model& m) { m.sequences[0].group = 1; }, "sequence group 1 does not exist"},
        Damage{"motion bone", [](Model& m) { m.sequences[0].motionBone = 2; }, "motion bone 2"},
        Damage{"attachment bone", [](Model& m) { m.attachments[0].bone = 9; }, "attachment 0: bone"},
        Damage{"texture size", [](Model& m) { m.textures[0].width = 0; }, "size 0 by 64"},
        Damage{"stream past end",
               [](Model& m) {
                   // A run that claims 200 values: posing would read far past the file.
                   InGroupFile(m);
                   Animate(m.sequences[0], 0, 3, RunCells(200, 200, {1}));
               },
               "runs past the end of the file"},
        Damage{"stream too short for the frames",
               [](Model& m) {
                   InGroupFile(m);
                   // A single run holding one value must still be refused when the sequence's
                   // frames need more than it holds.
                   Animate(m.sequences[0], 0, 0, RunCells(1, 1, {5}));
               },
               "runs past the end of the file"}),
    [](const testing::TestParamInfo<Damage>& info) {
        // Test names may hold only letters, digits and underscores, so "parent after child"
        // becomes "parent_after_child".
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });
