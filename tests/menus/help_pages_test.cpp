// The help pages: the ring of story, bonuses and credits, and the bonus
// models that hang in front of the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "menu_test_game.h"
#include "support/vector_expect.h"

using namespace kollo2;

namespace {
// The ring holds three pages, and next runs story, bonuses, credits and back to story. Three
// clicks of next, or three of prev in the reverse order, therefore land on the story page again.
// Back then leaves the ring for the main menu.
TEST_F(MenuTest, HelpPagesGoRoundTheRingBothWays)
{
    // The help button on the main menu opens the ring at the story page, which is where both loops
    // start.
    ClickCentreOf(Button(MainMenu, "help.int"));
    EXPECT_EQ(game->ScreenId, HelpStory);
    for (int expected : {HelpBonuses, HelpCredits, HelpStory}) {
        ClickCentreOf(Button(game->ScreenId, "next.int"));
        EXPECT_EQ(game->ScreenId, expected) << "next";
    }
    for (int expected : {HelpCredits, HelpBonuses, HelpStory}) {
        ClickCentreOf(Button(game->ScreenId, "prev.int"));
        EXPECT_EQ(game->ScreenId, expected) << "prev";
    }
    ClickCentreOf(Button(HelpStory, "back.int"));
    EXPECT_EQ(game->ScreenId, MainMenu);
}

TEST_F(MenuTest, HelpPagesCarryTheirTexts)
{
    // Each row names a page's show method through a member pointer, so one loop can open all three
    // pages and check one label on each.
    struct Expected {
        void (MenuFrame::*show)();
        int screen;
        // This is the page's full label count, while index picks the single label whose text,
        // place, size and alignment are compared.
        size_t labels;
        size_t index;
        const char* text;
        // The glyph value is checked against both the glyph width and the glyph height, since
        // these labels use square glyphs.
        float x, y, glyph;
        int alignment;
    };
    const Expected pages[] = {
        {&MenuFrame::ShowHelpStory, HelpStory, 13, 0, "STORY", 450, 150, 40, AlignCentre},
        {&MenuFrame::ShowHelpStory, HelpStory, 13, 11, "Right arrow - Run right      Down arrow - Run down", 150, 560,
         20, AlignLeft},
        {&MenuFrame::ShowHelpStory, HelpStory, 13, 12, "            Space Bar - Place a bomb", 150, 590, 20, AlignLeft},
        {&MenuFrame::ShowHelpBonuses, HelpBonuses, 13, 8, "The monsters protection", 560, 245, 20, AlignLeft},
        {&MenuFrame::ShowHelpCredits, HelpCredits, 4, 2, "ART WORK", 350, 380, 40, AlignLeft},
    };
    for (const Expected& e : pages) {
        (Menus().*e.show)();
        const WidgetList& list = List(e.screen);
        // The count is asserted before the label is taken, so a page with too few labels stops
        // this row instead of reading past the end of the list.
        ASSERT_EQ(list.labels.size(), e.labels) << e.text;
        const TextLabel& label = *list.labels[e.index];
        EXPECT_EQ(label.text, e.text);
        EXPECT_EQ(label.x, e.x) << e.text;
        EXPECT_EQ(label.y, e.y) << e.text;
        EXPECT_EQ(label.glyphWidth, e.glyph) << e.text;
        EXPECT_EQ(label.glyphHeight, e.glyph) << e.text;
        EXPECT_EQ(label.alignment, e.alignment) << e.text;
    }
}

float Angle(const Vector3& a, const Vector3& b)
{
    return std::acos(std::clamp(Dot(Normalize(a), Normalize(b)), -1.0f, 1.0f));
}

TEST_F(MenuTest, BonusModelsHangInFrontOfTheCameraWhereverItLooks)
{
    Menus().ShowHelpBonuses();
    const std::vector<std::string> files = {"energy1.x", "heart1.x",     "health1.x", "bugs.x",    "clock.x",  "armour1.x",
                                            "god.x",     "superspeed.x", "glue.x",    "bomba+1.x", "bomba+2.x"};
    // Eleven models are expected, one per file in this order, and each must have its mesh loaded.
    ASSERT_EQ(Menus().bonusModels.size(), files.size());
    for (size_t k = 0; k < files.size(); ++k) {
        EXPECT_EQ(Menus().bonusModels[k]->name, files[k]);
        EXPECT_NE(Menus().bonusModels[k]->mesh, nullptr);
    }
    // Model 3, bugs.x, is the one checked for its own scale of 0.03.
    EXPECT_FLOAT_EQ(Menus().bonusModels[3]->scale.x, 0.03f);

    // A camera somewhere in a level, looking down at a slant.
    MotionFrame& camera = game->play.Camera;
    camera.position = {1500.0f, 800.0f, 900.0f};
    // The camera is pitched by 0.9 rad about x and then turned by −2 rad about y, so it looks down
    // and away from the world axes.
    camera.RotateAbout({1.0f, 0.0f, 0.0f}, 0.9f);
    camera.RotateAbout({0.0f, 1.0f, 0.0f}, -2.0f);
    Step(); // the page's first frame only shows it
    // This second step lets the page place its models against the camera as it now stands.
    Step(0.25f);
    // E is the eye, and F, U and R are the camera's forward, up and right axes, taken after the
    // camera has moved.
    const Vector3 E = camera.position, F = camera.firstAxis, U = camera.secondAxis, R = camera.thirdAxis;
    struct Offset {
        size_t model;
        float up, right;
    };
    // Each model hangs 100 units ahead of the eye, moved by the given amounts along up and right.
    // Model 0, for example, must sit at E + 100F + 13U − 37R. Models 0 and 5 share the right
    // offset −37, and models 6 and 10 share +2.
    for (Offset o : {Offset{0, 13, -37}, Offset{5, -22, -37}, Offset{6, 13, 2}, Offset{10, -12, 2}}) {
        const Vector3 expected = E + F * 100.0f + U * o.up + R * o.right;
        const Vector3 actual = Menus().bonusModels[o.model]->motion.position;
        ExpectNear(actual, expected, 1e-3f, "model " + std::to_string(o.model));
    }
    // Upright on the screen, and spinning one radian a second about the camera's up.
    MotionFrame& model = Menus().bonusModels[7]->motion;
    // Upright means the model's second axis is parallel to the camera's up, within a thousandth of
    // a radian.
    EXPECT_LT(Angle(model.secondAxis, U), 1e-3f);
    const Vector3 facing = model.firstAxis;
    // At one radian a second, half a second turns the first axis by 0.5 rad while the up axis
    // stays on U.
    Step(0.5f);
    EXPECT_LT(Angle(model.secondAxis, U), 1e-3f);
    EXPECT_NEAR(Angle(model.firstAxis, facing), 0.5f, 1e-3f);
}

TEST_F(MenuTest, BonusModelsAreDrawnOverThePageAndUnderThePointer)
{
    Menus().ShowHelpBonuses();
    Step();
    // The first frame's draws are cleared, so only the second frame, with the models placed, is
    // examined.
    Device().draws.clear();
    Step();
    const std::vector<RecordedDraw>& draws = Device().draws;
    ASSERT_FALSE(draws.empty());
    // firstMesh starts at draws.size(), and if it is still there after the scan, no draw used a
    // non-screen format.
    size_t firstMesh = draws.size(), lastMesh = 0;
    for (size_t i = 0; i < draws.size(); ++i)
        if (draws[i].format != VertexFormat::Screen) {
            firstMesh = std::min(firstMesh, i);
            lastMesh = i;
        }
    ASSERT_LT(firstMesh, draws.size()) << "no mesh drawn";
    // The last mesh must be the second-to-last draw, which leaves only the pointer drawn after the
    // meshes.
    EXPECT_EQ(lastMesh, draws.size() - 2) << "the pointer follows the meshes";
    for (const auto& model : Menus().bonusModels) {
        // Each model's world matrix must match some draw exactly, so every model is drawn with its
        // own transform.
        const Matrix4 world = MeshWorldMatrix(*model);
        EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const RecordedDraw& d) { return d.state.world == world; }))
            << model->name;
    }
    // On the other pages the models are not drawn.
    Menus().ShowHelpStory();
    Device().draws.clear();
    Step();
    for (const RecordedDraw& draw : Device().draws)
        EXPECT_EQ(draw.format, VertexFormat::Screen);
}

TEST_F(MenuTest, BonusModelsComeBackAfterTheDeviceIsRestored)
{
    Menus().ShowHelpBonuses();
    game->DestroyDeviceObjects();
    for (const auto& model : Menus().bonusModels)
        EXPECT_EQ(model->mesh, nullptr) << model->name << " keeps nothing of the released device";
    // Create has to run before Restore. Afterwards each model must point at the mesh that
    // game->meshes holds under the model's own name.
    game->CreateDeviceObjects();
    game->RestoreDeviceObjects();
    for (const auto& model : Menus().bonusModels) {
        EXPECT_NE(model->mesh, nullptr) << model->name;
        EXPECT_EQ(model->mesh, game->meshes.Find(model->name)) << model->name;
    }
}
} // namespace
