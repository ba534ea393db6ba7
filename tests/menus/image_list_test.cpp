// Image list files: which words start a state's list, where words before the
// first keyword go, and that every picture named is loaded once.
#include "menus/image_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "platform/message_box.h"
#include "platform/recording_device.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
using Names = std::vector<std::string>;
const std::string kFixtures = FIXTURES_DIR "/widgets";

// Parsing from a string stream lets these tests give list text directly, with no file on disk.
ImageListFile Parse(const std::string& text, WidgetKind kind)
{
    std::istringstream in(text);
    return ParseImageList(in, kind);
}
} // namespace

TEST(ImageList, KeywordsStartTheirStatesListsInAnyOrderAndWhitespace)
{
    // Spaces, tabs and CRLF all separate words, and a repeated keyword appends to its state's
    // list: onFree collects f0, f1 and later f2. The images list keeps every picture in the order
    // it was met across the states.
    ImageListFile file = Parse("onClick c.jpg\nonFree f0.jpg\tf1.jpg\r\n onMouse m.jpg onFree f2.jpg", WidgetKind::Button);
    EXPECT_EQ(file.lists.onFree, (Names{"f0.jpg", "f1.jpg", "f2.jpg"}));
    EXPECT_EQ(file.lists.onMouse, (Names{"m.jpg"}));
    EXPECT_EQ(file.lists.onClick, (Names{"c.jpg"}));
    EXPECT_EQ(file.images, (Names{"c.jpg", "f0.jpg", "f1.jpg", "m.jpg", "f2.jpg"}));
}

TEST(ImageList, KeywordsAreCaseSensitive)
{
    // OnMouse does not match the keyword exactly, so it becomes a picture name in the onFree list,
    // as does onfree.jpg.
    ImageListFile file = Parse("onFree OnMouse onfree.jpg", WidgetKind::Picture);
    EXPECT_EQ(file.lists.onFree, (Names{"OnMouse", "onfree.jpg"}));
    EXPECT_TRUE(file.lists.onMouse.empty());
}

// The kind decides where the leading a.jpg and b.jpg go. A button puts them ahead of its onClick
// list, a check box uses them as onMouse and a text frame as onFree. The other three kinds put
// them in no state list, but leading and images always keep them.
TEST(ImageList, WordsBeforeTheFirstKeywordGoWhereTheKindSendsThem)
{
    const Names leading{"a.jpg", "b.jpg"};
    struct Case {
        WidgetKind kind;
        Names onFree, onMouse, onClick;
    };
    for (const Case& c : {Case{WidgetKind::Button, {}, {}, {"a.jpg", "b.jpg", "c.jpg"}},
                          Case{WidgetKind::CheckBox, {}, leading, {"c.jpg"}},
                          Case{WidgetKind::TextFrame, leading, {}, {"c.jpg"}},
                          Case{WidgetKind::RadioButton, {}, {}, {"c.jpg"}},
                          Case{WidgetKind::SliderKnob, {}, {}, {"c.jpg"}},
                          Case{WidgetKind::Picture, {}, {}, {"c.jpg"}}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ImageListFile file = Parse("a.jpg b.jpg onClick c.jpg", c.kind);
        EXPECT_EQ(file.lists.onFree, c.onFree);
        EXPECT_EQ(file.lists.onMouse, c.onMouse);
        EXPECT_EQ(file.lists.onClick, c.onClick);
        EXPECT_EQ(file.images, (Names{"a.jpg", "b.jpg", "c.jpg"})); // loaded either way
        EXPECT_EQ(file.leading, leading);
    }
}

TEST(ImageList, LoadingRegistersEveryPictureOnceInTheInterfaceCache)
{
    RecordingDevice device;
    // The cache has 50 slots and is rooted at the fixtures folder, where the list names are
    // resolved.
    TextureCache cache(50, kFixtures);
    ImageLists lists = LoadImageList(device, cache, "button.int", WidgetKind::Button);
    EXPECT_EQ(lists.onMouse, (Names{"button_mouse0.tga", "button_mouse1.tga", "button_mouse2.tga"}));
    // button.int names one free picture, three mouse pictures and one click picture, so five
    // pictures in all, each loaded once.
    EXPECT_EQ(cache.Count(), 5);
    // Words before a keyword are loaded even when the kind lists them nowhere.
    LoadImageList(device, cache, "leading.int", WidgetKind::Picture);
    LoadImageList(device, cache, "button.int", WidgetKind::Button);
    EXPECT_EQ(cache.Count(), 5);
    for (const char* name : {"button_free.tga", "button_mouse2.tga", "button_click.tga"})
        EXPECT_NE(TextureFor(cache, name), nullptr) << name;
}

TEST(ImageList, AMissingFileGivesEmptyListsAndLoadsNothing)
{
    RecordingDevice device;
    TextureCache cache(50, kFixtures);
    // An absent file reads as empty, and LoadImageList then returns empty lists instead of
    // failing, with nothing added to the cache.
    EXPECT_FALSE(ReadImageListFile(kFixtures + "/absent.int", WidgetKind::Button));
    ImageLists lists = LoadImageList(device, cache, "absent.int", WidgetKind::Button);
    EXPECT_TRUE(lists.onFree.empty() && lists.onMouse.empty() && lists.onClick.empty());
    EXPECT_EQ(cache.Count(), 0);
}

TEST(ImageList, APictureNamedOutsideTheDataFolderEndsTheGameNamingTheList)
{
    // Message boxes are switched off before the exit path runs in the death test's child process.
    SetMessageBoxesShown(false);
    TempFolder folder;
    WriteText(folder / "evil.int", "onFree ok.tga /etc/passwd\n");
    RecordingDevice device;
    TextureCache cache(50, folder.Path().string());
    // The load must end the process with code 1, and its message must name both the list file and
    // the absolute picture name, even though ok.tga comes first and is a valid name.
    EXPECT_EXIT(LoadImageList(device, cache, "evil.int", WidgetKind::Picture), testing::ExitedWithCode(1),
                "evil\\.int: the file name \"/etc/passwd\" is an absolute name");
}

TEST(ShippedImageLists, EveryListNamesPicturesThatLoadForEachState)
{
    const std::string folder = DATA_DIR "/int";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "build the game data first";
    RecordingDevice device;
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".int")
            continue;
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        ++lists;
        // Loading as Picture sends leading words to no state, so each shipped list has to fill all
        // three states through keywords.
        ASSERT_TRUE(ReadImageListFile(entry.path().string(), WidgetKind::Button));
        // A fresh cache for each file keeps one list's pictures from covering for another list's
        // missing ones.
        TextureCache cache(50, folder);
        ImageLists loaded = LoadImageList(device, cache, file, WidgetKind::Picture);
        for (WidgetState state : {WidgetState::OnFree, WidgetState::OnMouse, WidgetState::OnClick}) {
            EXPECT_FALSE(loaded.For(state).empty()) << static_cast<int>(state);
            for (const std::string& name : loaded.For(state))
                EXPECT_NE(TextureFor(cache, name), nullptr) << name;
        }
    }
    // This stops an empty folder from passing with no lists checked at all.
    EXPECT_GT(lists, 0);
}

TEST(ShippedImageLists, EveryListTheMenusNameIsShipped)
{
    // These are the list files the menus load by name, and each one must exist in the data folder.
    for (const char* name :
         {"arrow.int", "main_background.int", "main_background2.int", "continue.int", "newgame.int", "load.int",
          "options.int", "top10.int", "help.int", "exit.int", "ok.int", "cancel.int", "back.int", "ramka1.int",
          "ramka2.int", "level_complete.int", "save.int", "gameover.int", "youwin.int", "check_full.int",
          "check_free.int", "radio_full.int", "radio_free.int", "pimpochka.int", "slider.int"})
        EXPECT_TRUE(std::filesystem::exists(std::string(DATA_DIR "/int/") + name)) << name;
}

TEST(ShippedImageLists, AllMenuPicturesFitTheInterfaceCacheTogether)
{
    // The cache is emptied only at level starts and device restores, and a
    // player may visit every screen in between: every picture needs a slot.
    const std::string folder = DATA_DIR "/int";
    RecordingDevice device;
    TextureCaches caches;
    // The cache is sized like the game's real interface cache, so the test measures the slots the
    // game actually has.
    TextureCache cache(caches.interface.SlotCount(), folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".int")
            LoadImageList(device, cache, entry.path().filename().string(), WidgetKind::Picture);
    ASSERT_GT(cache.Count(), 0);
    // Every filled slot must hold a texture, counting up from slot 0.
    for (int slot = 0; slot < cache.Count(); ++slot)
        EXPECT_NE(cache.Slot(slot), nullptr) << "slot " << slot;
    // The count must be strictly lower than the slot count, so at least one slot is still free
    // after every list is loaded.
    EXPECT_LT(cache.Count(), cache.SlotCount());
}
