// The three help pages in a ring: the story with the controls, the bonuses
// with a spinning model beside each, and the credits.
#include <iterator>
#include <span>
#include <utility>

#include "menus/menu_frame.h"

namespace kollo2 {

namespace {
// One label on a help page: x and y go straight to Label, glyph is passed twice to fill both of
// Label's size arguments, and alignment sets how the text sits on x.
struct HelpLine {
    const char* text;
    float x, y, glyph;
    int alignment;
};

// Headings use glyph 40 centred on x 450; body lines use glyph 20, left aligned, with 30 between
// rows.
constexpr HelpLine StoryLines[] = {
    {"STORY", 450, 150, 40, AlignCentre},
    {"When the evil monsters had stolen the planet talisman - the Light", 230, 190, 20, AlignLeft},
    {"Stone, Kollo was chosen to return it. Having passed the scores of", 200, 220, 20, AlignLeft},
    {"worlds and collected all the pieces of the Light Stone, the talisman", 175, 250, 20, AlignLeft},
    {"was almost saved. But he is still so far from his home... Now Kollo's", 150, 280, 20, AlignLeft},
    {"mission is to bring the Light Stone back to home. But this task is not", 150, 310, 20, AlignLeft},
    {"easy.  The monsters do not want to surrender. The enemies hide at all", 150, 340, 20, AlignLeft},
    {"planets where Kollo can find the Energy for his spaceship. But not go", 150, 370, 20, AlignLeft},
    {"back a step - the motherland is waiting for its talisman!", 150, 400, 20, AlignLeft},
    {"CONTROLS", 450, 480, 40, AlignCentre},
    {"Left arrow - Run left        Up arrow - Run up", 150, 530, 20, AlignLeft},
    {"Right arrow - Run right      Down arrow - Run down", 150, 560, 20, AlignLeft},
    {"            Space Bar - Place a bomb", 150, 590, 20, AlignLeft},
};

// Text only: the pictures beside these lines are the meshes of BonusModelTable, placed in camera
// space by PlaceBonusModels, so moving a line here does not move its model.
constexpr HelpLine BonusLines[] = {
    {"BONUSES", 450, 150, 40, AlignCentre},
    {"Fuel container. You should", 210, 230, 20, AlignLeft},
    {"collect all fuel containers", 210, 260, 20, AlignLeft},
    {"Adds one life", 210, 320, 20, AlignLeft},
    {"Adds 50% of the health", 210, 380, 20, AlignLeft},
    {"500 dollars", 210, 440, 20, AlignLeft},
    {"Additional time", 210, 500, 20, AlignLeft},
    {"The bomb protection", 210, 560, 20, AlignLeft},
    {"The monsters protection", 560, 245, 20, AlignLeft},
    {"Speed accelerator", 560, 320, 20, AlignLeft},
    {"Slows down the monsters", 560, 380, 20, AlignLeft},
    {"Make the spot influenced", 560, 440, 20, AlignLeft},
    {"with bombs larger", 560, 470, 20, AlignLeft},
};

// The credits: who made the program and who made its data.
constexpr HelpLine CreditLines[] = {
    {"PROGRAMMING", 350, 250, 40, AlignLeft},
    {"Zentari Kollo 2 programming team", 400, 300, 25, AlignLeft},
    {"ART WORK", 350, 380, 40, AlignLeft},
    {"Zentari Kollo 2 game data team", 400, 430, 25, AlignLeft},
};

// Offsets along the camera's up and right vectors: a column left of the
// descriptions and one right of the middle.
struct BonusModel {
    // The mesh name handed to AttachMesh.
    const char* file;
    // scale is set on all three axes alike; up and right are added after the ModelDistance step
    // along the camera's first axis.
    float scale, up, right;
};

// Order matters: ShowHelpBonuses builds bonusModels in this order, and PlaceBonusModels pairs
// bonusModels[k] with entry k.
constexpr BonusModel BonusModelTable[] = {
    {"energy1.x", 0.15f, 13.0f, -37.0f},   {"heart1.x", 0.15f, 5.0f, -37.0f},
    {"health1.x", 0.15f, -1.5f, -37.0f},   {"bugs.x", 0.03f, -8.0f, -37.0f},
    {"clock.x", 0.15f, -15.0f, -37.0f},    {"armour1.x", 0.02f, -22.0f, -37.0f},
    {"god.x", 0.05f, 13.0f, 2.0f},         {"superspeed.x", 0.16f, 5.0f, 2.0f},
    {"glue.x", 0.15f, -1.5f, 2.0f},        {"bomba+1.x", 0.15f, -8.0f, 2.0f},
    {"bomba+2.x", 0.15f, -12.0f, 2.0f},
};

constexpr float ModelDistance = 100.0f; // in front of the eye
} // namespace

namespace {
// Every help page: the background, its lines, then prev and next around the
// ring and back to the main menu.
void AddHelpPage(ScreenBuilder& add, std::span<const HelpLine> lines, WidgetCallback prev, WidgetCallback next,
                 WidgetCallback back)
{
    add.Picture("main_background.int", FullScreen);
    for (const HelpLine& line : lines)
        add.Label(line.text, line.x, line.y, line.glyph, line.glyph, line.alignment);
    // The three buttons share y 670 and sit 200 apart; back uses the same rectangle as the top
    // ten's back button.
    add.Button("prev.int", {300, 670, 144, 40}, std::move(prev));
    add.Button("next.int", {500, 670, 144, 40}, std::move(next));
    add.Button("back.int", {700, 670, 144, 40}, std::move(back));
}
} // namespace

// Prev wraps to the credits and next goes to the bonuses, so the ring runs story, bonuses,
// credits, story.
void MenuFrame::ShowHelpStory()
{
    ScreenBuilder add = BeginScreen(HelpStory, State());
    AddHelpPage(add, StoryLines, Opens(&MenuFrame::ShowHelpCredits), Opens(&MenuFrame::ShowHelpBonuses),
                Opens(&MenuFrame::ShowMainMenu));
}

void MenuFrame::ShowHelpBonuses()
{
    const MenuGameState s = State();
    ScreenBuilder add = BeginScreen(HelpBonuses, s);
    AddHelpPage(add, BonusLines, Opens(&MenuFrame::ShowHelpStory), Opens(&MenuFrame::ShowHelpCredits),
                Opens(&MenuFrame::ShowMainMenu));
    // Each visit rebuilds the models: clearing drops the previous meshes, then one XMesh per table
    // entry is loaded and scaled.
    bonusModels.clear();
    for (const BonusModel& model : BonusModelTable) {
        auto mesh = std::make_unique<XMesh>();
        AttachMesh(s.device, s.meshes, *mesh, model.file);
        mesh->scale = {model.scale, model.scale, model.scale};
        bonusModels.push_back(std::move(mesh));
    }
    // The list's frame callback moves the models on each frame, so they follow the camera rather
    // than keeping the positions they were loaded with.
    add.List().SetFrameCallback([this](WidgetList&) { PlaceBonusModels(); });
}

void MenuFrame::ShowHelpCredits()
{
    ScreenBuilder add = BeginScreen(HelpCredits, State());
    AddHelpPage(add, CreditLines, Opens(&MenuFrame::ShowHelpBonuses), Opens(&MenuFrame::ShowHelpStory),
                Opens(&MenuFrame::ShowMainMenu));
}

// Re-attaches each existing mesh by its own name and keeps its scale and motion; the list is not
// rebuilt, so its order and its pairing with the table stay as they were.
void MenuFrame::ReloadBonusModels()
{
    const MenuGameState s = State();
    for (const auto& model : bonusModels)
        AttachMesh(s.device, s.meshes, *model, model->name);
}

// For k = 0 the energy mesh lands 100 units ahead of the eye, 13 along up and 37 against right.
// TurnToward then points its second axis along the camera's up, and RotateAbout turns it by
// s.elapsedTime about that axis.
void MenuFrame::PlaceBonusModels()
{
    const MenuGameState s = State();
    const MotionFrame& eye = s.camera;
    const Vector3 up = eye.secondAxis, right = eye.thirdAxis;
    // The list always holds the table's models, in its order.
    for (size_t k = 0; k < bonusModels.size() && k < std::size(BonusModelTable); ++k) {
        MotionFrame& motion = bonusModels[k]->motion;
        motion.position =
            eye.position + eye.firstAxis * ModelDistance + up * BonusModelTable[k].up + right * BonusModelTable[k].right;
        // Upright on the screen whatever the camera does, spinning one radian a second.
        motion.TurnToward(motion.secondAxis, motion.position + up);
        motion.RotateAbout(motion.secondAxis, s.elapsedTime);
    }
}

// Positions are not set here: each model is drawn wherever the last PlaceBonusModels run left it.
void MenuFrame::DrawBonusModels(const MenuGameState& s)
{
    for (const auto& model : bonusModels)
        DrawMesh(s.device, *model, s.textures.lastTextureName);
}

} // namespace kollo2
