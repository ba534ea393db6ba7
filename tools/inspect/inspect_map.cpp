// Level maps ("mapN.txt"): the 30 lines of cell codes ReadGrid makes of the file.
#include <iomanip>
#include <regex>

#include "game/level_grid.h"
#include "inspector.h"

using namespace kollo2;

namespace {
bool AcceptsMap(const std::string& path, const std::vector<uint8_t>&)
{
    return std::regex_match(FileName(path), std::regex(R"(map\d+\.txt)"));
}

int InspectMap(const std::string& path, std::ostream& out, std::ostream& err)
{
    CellGrid grid{};
    std::string reason;
    // Gives the number of cells read, or nothing with a reason when the map cannot be read at all.
    std::optional<int> read = ReadGrid(path, grid, reason);
    if (!read) {
        err << path << ": the map cannot be read: " << reason << "\n";
        return 1;
    }
    const int count = *read;
    // The grid is printed even when it was read only in part; each cell is three characters wide,
    // separated by spaces.
    for (const auto& row : grid) {
        for (size_t j = 0; j < row.size(); ++j)
            out << (j ? " " : "") << std::setw(3) << row[j];
        out << "\n";
    }
    // A short map still prints every row, but reports the shortfall and returns 1.
    if (count < GridSize * GridSize) {
        err << path << ": only " << count << " of " << GridSize * GridSize << " cells could be read\n";
        return 1;
    }
    return 0;
}

InspectorRegistration registration{{"level map", 20, AcceptsMap, InspectMap}};
} // namespace
