/*
 * Runs the menus frame by frame. MenuUpdate reads the mouse, moves the clamped pointer by its
 * motion and passes pointer and button edges to the current screen's widget list; MenuDraw draws
 * that list, the saving notice, the bonus models and the pointer. Each screen keeps its own list
 * in lists_, indexed by screen number, and every builder starts through BeginScreen. MenuGameState
 * is a set of references, so assignments through a copy of it change the game's own fields.
 * ClickAt, Press, Type and ListWidgets drive the same path from scripts.
 */
#include "menus/menu_frame.h"

#include <algorithm>

#include "core/game_mode.h"
#include "platform/virtual_keys.h"

namespace kollo2 {

namespace {
// Seconds written into the shared keyDelay after Escape returns to play, so the same key press
// does not act again at once.
constexpr float EscapeDelay = 0.3f;
constexpr int PointerStartX = 480, PointerStartY = 480, PointerSize = 60;
constexpr float PointerDepth = 0.1f;
} // namespace

MenuFrame::MenuFrame(MenuGame& game) : game_(game) {}

WidgetContext MenuFrame::Context(const MenuGameState& s)
{
    return {.device = s.device,
            .textures = s.textures,
            .font = s.font,
            .sounds = s.sounds,
            .options = s.options,
            .activeSoundVolume = s.activeSoundVolume,
            .input = s.input,
            .keyDelay = s.keyDelay,
            .scale = s.scale};
}

// MenuScreenName is null for any number missing from AllMenuScreens (0 or 4, say), so only real
// screens reach lists_; the largest id, 31, fits its 32 entries.
WidgetList* MenuFrame::List(int screenId)
{
    if (!MenuScreenName(screenId))
        return nullptr;
    return &lists_[screenId];
}

void MenuFrame::MenuUpdate()
{
    MenuGameState s = State();
    s.input.ReadMouse(s.mouse);
    // A scripted click holds the button for this one frame only; the next frame reads the real
    // mouse again, and the change from this frame is what the edges report as the release.
    if (scriptedPress_) {
        s.mouse.buttons[0] = 0x80;
        scriptedPress_ = false;
    }
    UpdateButtonEdges(s.buttonEdges, s.mouse);
    // The mouse reports motion, added to the pointer and then clamped: a pointer at 985 moved by
    // 20 lands on 990.
    MovePointerTo(pointer.x + s.mouse.x, pointer.y + s.mouse.y);
    if (WidgetList* list = List(s.screenId))
        list->Update(Context(s), static_cast<float>(pointer.x), static_cast<float>(pointer.y), s.elapsedTime,
                     s.buttonEdges.leftDown, s.buttonEdges.leftReleased);
    // keyDelay counts down here, and Escape acts only once it reaches zero.
    s.keyDelay -= s.elapsedTime;
    // The hard-level confirmation must be answered: Escape would leave the
    // options half applied.
    if (s.input.KeyDown(Vk::Escape) && s.keyDelay <= 0.0f && s.gameRunning && s.screenId != ConfirmCancelGame) {
        s.gameMode = ModePlay;
        s.keyDelay = EscapeDelay;
    }
    s.sounds.PruneSounds(s.options.soundOn != 0);
    // Edges are cleared after the list has seen them, so a press or release counts in one frame
    // only.
    ClearButtonEdges(s.buttonEdges);
}

void MenuFrame::MenuDraw()
{
    MenuGameState s = State();
    const WidgetContext context = Context(s);
    if (WidgetList* list = List(s.screenId))
        list->Draw(context);
    // The notice's countdown advances in the draw pass, not in MenuUpdate.
    s.savedNotice.Tick(s.elapsedTime);
    if (s.savedNotice.Running()) {
        // Glyphs in pixels: the notice keeps its size at every resolution.
        const TextStyle notice{.glyphWidth = 20.0f, .glyphHeight = 20.0f, .alignment = AlignCentre, .shadowOffset = 1.0f};
        // The position scales with the back buffer while the glyph size does not.
        DrawStringAligned(s.font, "Level Saving ...", 530.0f * s.scale, 645.0f * s.scale, notice, s.device);
    }
    if (s.screenId == HelpBonuses)
        DrawBonusModels(s);
    // The end pictures show without a pointer.
    if (s.screenId != GameOver && s.screenId != YouWin)
        pointer.Draw(context);
}

// Only lists of known screens are cleared; the other slots of lists_ stay as they are.
void MenuFrame::ClearLists()
{
    for (const MenuScreen& screen : AllMenuScreens)
        lists_[screen.id].Clear();
}

void MenuFrame::ReleaseResources()
{
    ClearLists();
    // Each model object stays in bonusModels; only its mesh is freed.
    for (const auto& model : bonusModels)
        model->mesh.reset();
}

void MenuFrame::ResetWidgets()
{
    ClearLists();
    const WidgetContext context = Context(State());
    pointer.LoadImages(context, "arrow.int", BlendMode::Translucent, WidgetKind::Picture);
    pointer.Place(PointerStartX, PointerStartY, PointerSize, PointerSize, PointerDepth, OpaqueWhite);
}

// The callback captures this. MenuFrame cannot be copied, so the address stays that of the frame
// that owns the lists.
WidgetCallback MenuFrame::Opens(void (MenuFrame::*screen)())
{
    return [this, screen](Widget&) { (this->*screen)(); };
}

WidgetCallback MenuFrame::Acting(void (*action)(MenuFrame&, Widget&))
{
    return [this, action](Widget& widget) { action(*this, widget); };
}

ScreenBuilder MenuFrame::BeginScreen(MenuScreenId id, const MenuGameState& state)
{
    // state is const, but its fields are references, so these writes set the game's screen and
    // mode.
    state.screenId = id;
    state.gameMode = ModeMenu;
    WidgetList& list = lists_[id];
    // skip is set before the list is cleared and refilled, so the click that opened the screen is
    // never seen by its new widgets.
    list.skip = true;
    list.Clear();
    return ScreenBuilder(Context(state), list);
}

ScreenBuilder MenuFrame::BeginConfirmation(MenuScreenId id, MenuScreenId underlay)
{
    ScreenBuilder add = BeginScreen(id, State());
    // The underlay is only pointed to, so the screen beneath keeps its widgets while the question
    // shows.
    add.List().underlay = &lists_[underlay];
    add.Picture("main_background2.int", {200, 200, 600, 350});
    return add;
}

void MenuFrame::HideSaveButton()
{
    WidgetList& list = lists_[LevelComplete];
    // Depends on the save button being added last to the level-complete list; an empty list is
    // left alone.
    if (!list.widgets.empty())
        list.widgets.back()->visible = false;
}

std::string MenuFrame::EnteredName() const
{
    const WidgetList& list = lists_[EnterName];
    // Only the first text box counts; without one the name is empty.
    return list.textBoxes.empty() ? std::string() : std::string(list.textBoxes.front()->Text());
}

void MenuFrame::MovePointerTo(int x, int y)
{
    pointer.x = std::clamp(x, PointerLeft, PointerRight);
    pointer.y = std::clamp(y, PointerTop, PointerBottom);
}

void MenuFrame::ClickAt(int x, int y)
{
    MovePointerTo(x, y);
    scriptedPress_ = true;
}

// A slider gives two entries, its rail and then its knob. Labels use their text as the name, with
// float position and glyph size truncated to int.
std::vector<ListedWidget> MenuFrame::ListWidgets()
{
    std::vector<ListedWidget> listed;
    WidgetList* list = List(State().screenId);
    if (!list)
        return listed;
    auto add = [&](const char* kind, const Widget& w) {
        listed.push_back({kind, w.imageList, w.x, w.y, w.width, w.height, w.visible});
    };
    // In drawing order: plain widgets, radio groups, labels, text boxes, sliders.
    for (const auto& widget : list->widgets)
        add("widget", *widget);
    for (const auto& group : list->radioGroups)
        for (const auto& button : group)
            add("radio", *button);
    for (const auto& label : list->labels)
        listed.push_back({"label", label->text, static_cast<int>(label->x), static_cast<int>(label->y),
                          static_cast<int>(label->glyphWidth), static_cast<int>(label->glyphHeight),
                          label->visible});
    for (const auto& box : list->textBoxes)
        add("textbox", *box);
    for (const auto& slider : list->sliders) {
        add("rail", slider->rail);
        add("slider", *slider);
    }
    return listed;
}

bool MenuFrame::Press(const std::string& imageList)
{
    for (const ListedWidget& w : ListWidgets()) {
        // Labels are skipped because their name is text, not an image list.
        if (w.kind != "label" && w.visible && w.name == imageList) {
            // Integer halves: a widget at (150, 670) sized 289 by 40 is clicked at (294, 690).
            ClickAt(w.x + w.width / 2, w.y + w.height / 2);
            return true;
        }
    }
    return false;
}

void MenuFrame::Type(const std::string& characters)
{
    WidgetList* list = List(State().screenId);
    if (!list)
        return;
    const WidgetContext context = Context(State());
    // Only the first focused box gets the characters, one call per character; with none focused
    // nothing is typed.
    for (const auto& box : list->textBoxes) {
        if (!box->focused)
            continue;
        for (char c : characters)
            box->Type(context, std::string(1, c));
        return;
    }
}

} // namespace kollo2
