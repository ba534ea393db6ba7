#pragma once
// Contact sheets of the generated game data, drawn by the game's own code on
// the real GL device: each cell is one frame, labelled with the game's font,
// and a sheet is saved as SCREENSHOT_DIR/content/<name>.png for people to look at.
#include <string>
#include <vector>

#include "actors/lights_file.h"
#include "render/bitmap_font.h"
#include "render/mesh_cache.h"
#include "render/xmesh.h"
#include "support/window_fixture.h"

namespace kollo2 {

constexpr Vector3 FieldMiddle{1020, 0, 1010}; // a cell centre in the middle of the floor
constexpr int CellWidth = 240;
constexpr int CellHeight = 180;

inline std::string GameData(const std::string& relative) { return std::string(DATA_DIR) + "/" + relative; }

class ContactSheet {
public:
    ContactSheet(std::string name, int columns) : name_(std::move(name)), columns_(columns) {}
    void Add(const Image& cell) { cells_.push_back(cell); }
    const Image& Cell(size_t index) const { return cells_.at(index); }
    // Row-major; a short last row stays dark.
    void Save() const;

private:
    std::string name_;
    int columns_;
    std::vector<Image> cells_;
};

class ContentSheetTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clears to the colour, lets draw fill the frame, writes the label in the
    // top-left corner and reads the frame back.
    Image Cell(PackedColor clear, const std::string& label, const std::function<void(GlDevice&)>& draw);

    // The play camera: eye 540 along +x and 800 above the target, looking at
    // it; the field of view narrowed so a sphere of that radius fills the cell.
    static void UseGameCamera(Device& device, const Vector3& target, float radius);

    // A play-scene frame: the level's lights, blending off, the floor mesh
    // lit, then drawObjects, all seen by the play camera.
    Image SceneCell(const Vector3& target, float radius, const std::string& label,
                    const std::function<void(GlDevice&)>& drawObjects);
    void UseFloor(const std::string& name);

    static const PackedColor Sky;
    BitmapFont font;
    LightsFile lights;
    MeshCache meshes{GameData("xfiles")};
    XMesh floor;
};

// Share of the cell's pixels that differ from the clear colour.
double CoveredShare(const Image& cell, PackedColor clear);
// Share of pixels that differ between two cells of the same size.
double ChangedShare(const Image& a, const Image& b);

} // namespace kollo2
