// How the dialogs answer keys and clicks, without any window.
#include <gtest/gtest.h>

#include "platform/dialog_state.h"

using namespace kollo2;

namespace {
// Index of the control with id in template order, or -1; the callers here index with it directly,
// so the id must exist.
int IndexOf(const DialogTemplate& dialog, int id)
{
    for (size_t i = 0; i < dialog.controls.size(); ++i)
        if (dialog.controls[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// Focused gives an index into the template's controls.
int FocusedId(const DialogState& state) { return state.Template().controls[state.Focused()].id; }

// Presses and releases at the control's centre and returns what MouseUp reports: the control's id
// when the click counts, 0 otherwise.
int Click(DialogState& state, int id)
{
    const DialogTemplate& dialog = state.Template();
    DialogRect rect = ControlRect(dialog, dialog.controls[IndexOf(dialog, id)]);
    int x = rect.x + rect.width / 2, y = rect.y + rect.height / 2;
    state.MouseDown(x, y);
    return state.MouseUp(x, y);
}

TEST(DialogState, EnterPressesTheDefaultButtonEscapeAndCloseCancel)
{
    DialogState start(StartDialogTemplate());
    // The start dialog opens with the focus on OK.
    EXPECT_EQ(FocusedId(start), IDOK);
    EXPECT_EQ(start.Key(DialogKey::Enter), IDOK);
    EXPECT_EQ(start.Key(DialogKey::Escape), IDCANCEL);
    EXPECT_EQ(start.Close(), IDCANCEL);
    // Key and Close only report a result; the dialog stays open.
    EXPECT_FALSE(start.Ended()) << "only the procedure ends a dialog";
}

TEST(DialogState, TabWalksTheButtonsInTemplateOrderAndEnterPressesTheFocusedOne)
{
    DialogState start(StartDialogTemplate());
    // Tab from OK walks on and wraps back to OK after MoreGames; the default button follows the
    // focused push button.
    const int order[] = {IDCANCEL, SetupButton, MoreGamesButton, IDOK}; // the picture takes no focus
    for (int id : order) {
        // Moving the focus reports 0.
        EXPECT_EQ(start.Key(DialogKey::Tab), 0);
        EXPECT_EQ(FocusedId(start), id);
        EXPECT_EQ(start.DefaultButton(), IndexOf(start.Template(), id));
    }
    EXPECT_EQ(start.Key(DialogKey::BackTab), 0);
    EXPECT_EQ(FocusedId(start), MoreGamesButton);
    // Among push buttons Up moves the focus back, as BackTab does.
    EXPECT_EQ(start.Key(DialogKey::Up), 0);
    EXPECT_EQ(FocusedId(start), SetupButton);
    // Enter and Space both press the focused button and report its id.
    EXPECT_EQ(start.Key(DialogKey::Enter), SetupButton);
    EXPECT_EQ(start.Key(DialogKey::Space), SetupButton);
}

TEST(DialogState, TheRadioGroupIsOneTabStopAndArrowsCheckAsTheyMove)
{
    DialogState setup(SetupDialogTemplate());
    setup.CheckRadio(Radio800);
    setup.Key(DialogKey::Tab); // Cancel
    setup.Key(DialogKey::Tab); // the group, at its checked button
    EXPECT_EQ(FocusedId(setup), Radio800);
    // While a radio button has the focus the default button falls back to OK.
    EXPECT_EQ(setup.DefaultButton(), IndexOf(setup.Template(), IDOK)) << "off a push button Enter means OK";

    // Arrow keys move within the group, check the button they land on and report its id; Right
    // from the last button wraps to the first.
    EXPECT_EQ(setup.Key(DialogKey::Down), Radio1024);
    EXPECT_TRUE(setup.IsChecked(Radio1024));
    EXPECT_FALSE(setup.IsChecked(Radio800));
    EXPECT_EQ(setup.Key(DialogKey::Right), Radio640) << "the arrows wrap round the group";
    EXPECT_EQ(setup.Key(DialogKey::Up), Radio1024);

    setup.Key(DialogKey::Tab);
    // Tab from the group goes on to OK, BackTab returns to the now checked Radio1024, and Enter
    // there still presses OK.
    EXPECT_EQ(FocusedId(setup), IDOK) << "Tab leaves the group";
    setup.Key(DialogKey::BackTab);
    EXPECT_EQ(FocusedId(setup), Radio1024);
    EXPECT_EQ(setup.Key(DialogKey::Enter), IDOK);
}

TEST(DialogState, WithNoneCheckedTheGroupIsEnteredAtItsFirstButton)
{
    DialogState setup(SetupDialogTemplate());
    // BackTab from OK's initial focus enters the group at its first button when none is checked.
    setup.Key(DialogKey::BackTab);
    EXPECT_EQ(FocusedId(setup), Radio640);
    EXPECT_FALSE(setup.IsChecked(Radio640)) << "moving the focus in by Tab checks nothing";
    // Space checks the focused radio button and reports its id.
    EXPECT_EQ(setup.Key(DialogKey::Space), Radio640);
    EXPECT_TRUE(setup.IsChecked(Radio640));
}

TEST(DialogState, AClickCountsOnlyWhenReleasedOverTheSameControl)
{
    DialogState start(StartDialogTemplate());
    EXPECT_EQ(Click(start, MoreGamesButton), MoreGamesButton);
    EXPECT_EQ(FocusedId(start), MoreGamesButton);

    const DialogTemplate& dialog = start.Template();
    DialogRect exit = ControlRect(dialog, dialog.controls[IndexOf(dialog, IDCANCEL)]);
    DialogRect setup = ControlRect(dialog, dialog.controls[IndexOf(dialog, SetupButton)]);
    // Pressing shows the button pressed; moving off it pops it out, and releasing elsewhere
    // reports 0 even over another button.
    start.MouseDown(exit.x + 2, exit.y + 2);
    EXPECT_TRUE(start.ShownPressed(IndexOf(dialog, IDCANCEL)));
    start.MouseMove(setup.x + 2, setup.y + 2);
    EXPECT_FALSE(start.ShownPressed(IndexOf(dialog, IDCANCEL))) << "pops out when the pointer leaves";
    EXPECT_EQ(start.MouseUp(setup.x + 2, setup.y + 2), 0);

    EXPECT_EQ(start.MouseDown(20, 20), 0) << "the picture is not a button";
    EXPECT_EQ(start.MouseUp(20, 20), 0);
}

TEST(DialogState, ClickingARadioButtonChecksItAlone)
{
    DialogState setup(SetupDialogTemplate());
    setup.CheckRadio(Radio640);
    // A click on a radio button reports its id and leaves only that button checked.
    EXPECT_EQ(Click(setup, Radio1024), Radio1024);
    EXPECT_TRUE(setup.IsChecked(Radio1024));
    EXPECT_FALSE(setup.IsChecked(Radio640));
    EXPECT_FALSE(setup.IsChecked(Radio800));
}

TEST(DialogTemplate, DialogUnitsFollowTheDialogFont)
{
    // 10 point: 2 pixels a unit both ways, so the 173 by 167 picture fits
    // left of the buttons; 8 point: 1.5 across and 1.625 down.
    const DialogTemplate& start = StartDialogTemplate();
    // The start client is 282 by 168 pixels, and the Play button begins right of the
    // 173-pixel-wide picture.
    DialogRect client = ClientRect(start);
    EXPECT_EQ(client.width, 282);
    EXPECT_EQ(client.height, 168);
    DialogRect play = ControlRect(start, start.controls[IndexOf(start, IDOK)]);
    EXPECT_GE(play.x, 173);

    DialogRect setup = ClientRect(SetupDialogTemplate());
    EXPECT_EQ(setup.width, 242);
    EXPECT_EQ(setup.height, 127);
}
} // namespace
