#pragma once
// Image list files (".int" in the "int" folder): for each widget state the
// pictures it cycles through. The words "onFree", "onMouse" and "onClick" start
// a state's list; every other word names a picture and joins the list started
// last.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "menus/widget_kinds.h"
#include "platform/device.h"
#include "render/texture_cache.h"

namespace kollo2 {

struct ImageLists {
    std::vector<std::string> onFree;
    std::vector<std::string> onMouse;
    std::vector<std::string> onClick;

    std::vector<std::string>& For(WidgetState state);
    const std::vector<std::string>& For(WidgetState state) const;
    void Clear();
};

struct ImageListFile {
    ImageLists lists;
    // Every picture the file names, in file order, listed or not.
    std::vector<std::string> images;
    // The pictures named before the first keyword, whichever list took them.
    std::vector<std::string> leading;
};

// Words before the first keyword go to the list the kind picks: a button's to
// onClick, a check box's to onMouse, a text frame's to onFree; other kinds
// load them without listing them.
ImageListFile ParseImageList(std::istream& words, WidgetKind kind);
// Empty when the file cannot be opened.
std::optional<ImageListFile> ReadImageListFile(const std::string& path, WidgetKind kind);

// Reads the list file from the interface cache's folder, where the pictures
// live too, and registers every picture it names in that cache. A missing file
// gives empty lists.
ImageLists LoadImageList(Device& device, TextureCache& interfaceCache, const std::string& file, WidgetKind kind);

} // namespace kollo2
