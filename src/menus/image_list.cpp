/*
 * Reads widget image-list files into per-state picture lists and registers every named picture as
 * a texture. ParseImageList walks whitespace-separated words and switches its target list at each
 * keyword. ReadImageListFile feeds it the text of a file. LoadImageList builds the path in the
 * interface cache's folder, checks and registers every name, and returns only the lists.
 */
#include "menus/image_list.h"

#include <sstream>

#include "platform/data_file.h"

namespace kollo2 {

// Any state other than OnClick or OnMouse, including a value outside the enum, gets onFree.
std::vector<std::string>& ImageLists::For(WidgetState state)
{
    switch (state) {
    case WidgetState::OnClick: return onClick;
    case WidgetState::OnMouse: return onMouse;
    case WidgetState::OnFree: break;
    }
    return onFree;
}

const std::vector<std::string>& ImageLists::For(WidgetState state) const
{
    // The const_cast is only used to pick a member; nothing is written through it.
    return const_cast<ImageLists*>(this)->For(state);
}

void ImageLists::Clear()
{
    onFree.clear();
    onMouse.clear();
    onClick.clear();
}

namespace {
std::optional<WidgetState> KeywordState(const std::string& word)
{
    if (word == "onFree")
        return WidgetState::OnFree;
    if (word == "onMouse")
        return WidgetState::OnMouse;
    if (word == "onClick")
        return WidgetState::OnClick;
    return std::nullopt;
}

std::optional<WidgetState> LeadingState(WidgetKind kind)
{
    // Kind values 0, 1 and 2 pick onClick, onMouse and onFree; any other kind gets no list for its
    // leading words.
    switch (static_cast<uint32_t>(kind)) {
    case 0: return WidgetState::OnClick;
    case 1: return WidgetState::OnMouse;
    case 2: return WidgetState::OnFree;
    default: return std::nullopt;
    }
}
} // namespace

ImageListFile ParseImageList(std::istream& words, WidgetKind kind)
{
    ImageListFile file;
    std::optional<WidgetState> current = LeadingState(kind);
    bool keywordSeen = false;
    // For a button, "a onMouse b c" gives onClick {a}, onMouse {b, c}, images {a, b, c} and
    // leading {a}.
    for (std::string word; words >> word;) {
        if (std::optional<WidgetState> keyword = KeywordState(word)) {
            current = keyword;
            keywordSeen = true;
            continue;
        }
        file.images.push_back(word);
        if (!keywordSeen)
            file.leading.push_back(word);
        if (current)
            file.lists.For(*current).push_back(word);
    }
    return file;
}

std::optional<ImageListFile> ReadImageListFile(const std::string& path, WidgetKind kind)
{
    std::string text, reason;
    if (!ReadDataText(path, text, reason))
        return std::nullopt;
    std::istringstream words(text);
    return ParseImageList(words, kind);
}

ImageLists LoadImageList(Device& device, TextureCache& interfaceCache, const std::string& file, WidgetKind kind)
{
    const std::string path = interfaceCache.Folder() + "/" + file;
    std::optional<ImageListFile> read = ReadImageListFile(path, kind);
    if (!read)
        return {};
    for (const std::string& image : read->images) {
        // Every picture is checked and registered, including ones no list took.
        RequireDataName(image, path);
        RegisterTexture(device, interfaceCache, image);
    }
    return std::move(read->lists);
}

} // namespace kollo2
