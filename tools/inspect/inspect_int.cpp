// Widget image lists (".int"): the pictures of each state in animation order,
// the words before the first keyword (whose list depends on the widget's
// kind), and which named pictures are missing beside the file.
#include <filesystem>

#include "inspector.h"
#include "menus/image_list.h"
#include "platform/data_file.h"

using namespace kollo2;

namespace {
void PrintList(std::ostream& out, const char* title, const std::vector<std::string>& names)
{
    out << title << " (" << names.size() << "):";
    for (const std::string& name : names)
        out << " " << name;
    out << "\n";
}

bool AcceptsImageList(const std::string& path, const std::vector<uint8_t>&) { return HasExtension(path, ".int"); }

int InspectImageList(const std::string& path, std::ostream& out, std::ostream& err)
{
    // A picture widget lists no word before the first keyword, so the three
    // lists below are what every kind shares.
    std::optional<ImageListFile> file = ReadImageListFile(path, WidgetKind::Picture);
    if (!file) {
        err << path << ": image list cannot be opened\n";
        return 1;
    }
    PrintList(out, "onFree", file->lists.onFree);
    PrintList(out, "onMouse", file->lists.onMouse);
    PrintList(out, "onClick", file->lists.onClick);
    if (!file->leading.empty())
        PrintList(out, "before the first keyword (onClick for a button, onMouse for a check box, onFree for a "
                       "text frame, loaded but unlisted for other kinds)",
                  file->leading);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<std::string> missing;
    int unusable = 0;
    for (const std::string& name : file->images) {
        // The game ends on such a name: report it rather than look it up.
        if (std::string problem = DataNameProblem(name); !problem.empty()) {
            err << path << ": the picture name \"" << name << "\" " << problem << "\n";
            ++unusable;
            continue;
        }
        std::error_code lookup;
        if (!std::filesystem::is_regular_file(folder / name, lookup))
            missing.push_back(name);
    }
    out << file->images.size() << " pictures named";
    if (!missing.empty())
        PrintList(out, ", missing beside the list", missing);
    else
        out << ", all present\n";
    return unusable == 0 ? 0 : 1;
}

InspectorRegistration registration{{"int", 20, AcceptsImageList, InspectImageList}};
} // namespace
