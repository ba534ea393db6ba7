// libFuzzer target for the ".int" image lists: any text read for every widget
// kind, its picture names checked as the game checks them, then a widget
// animated through every state with the lists it gave.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "menus/image_list.h"
#include "menus/widget.h"
#include "platform/data_file.h"

using namespace kollo2;

namespace {
void Check(bool promise)
{
    if (!promise)
        std::abort();
}

bool IsKeyword(const std::string& word) { return word == "onFree" || word == "onMouse" || word == "onClick"; }

bool Named(const ImageListFile& file, const std::string& word)
{
    return std::find(file.images.begin(), file.images.end(), word) != file.images.end();
}

void CheckPromises(const ImageListFile& file)
{
    for (const std::string& word : file.images)
        Check(!word.empty() && !IsKeyword(word) && std::none_of(word.begin(), word.end(), [](char c) {
            return std::isspace(static_cast<unsigned char>(c));
        }));
    Check(file.leading.size() <= file.images.size() &&
          std::equal(file.leading.begin(), file.leading.end(), file.images.begin()));
    size_t listed = 0;
    for (WidgetState state : {WidgetState::OnFree, WidgetState::OnMouse, WidgetState::OnClick}) {
        for (const std::string& word : file.lists.For(state))
            Check(Named(file, word));
        listed += file.lists.For(state).size();
    }
    Check(listed <= file.images.size());
    // Every name is either refused or one that stays inside the data folder.
    for (const std::string& word : file.images)
        Check(!DataNameProblem(word).empty() ||
              (word.front() != '/' && word.front() != '\\' && word.find('\0') == std::string::npos));
}

// A widget shows only pictures of its state's list, or nothing when the list is empty.
void Animate(const ImageLists& lists)
{
    Widget widget;
    widget.images = lists;
    widget.Place(0, 0, 10, 10, 0.5f, OpaqueWhite);
    for (WidgetState state : {WidgetState::OnMouse, WidgetState::OnClick, WidgetState::OnFree}) {
        widget.EnterState(state);
        const std::vector<std::string>& list = lists.For(state);
        for (int step = 0; step < 4; ++step) {
            widget.StepAnimation(0.25f);
            Check(list.empty() ? widget.currentImage.empty()
                               : std::find(list.begin(), list.end(), widget.currentImage) != list.end());
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (uint32_t kind = 0; kind <= 7; ++kind) {
        std::istringstream words(text);
        const ImageListFile file = ParseImageList(words, static_cast<WidgetKind>(kind));
        CheckPromises(file);
        Animate(file.lists);
    }
    return 0;
}
