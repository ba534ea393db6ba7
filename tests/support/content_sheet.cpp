/*
 * Renders labelled test scenes and gathers them into one image. The ContentSheetTest fixture
 * resets the device to the cell size and loads the font, lights and floor mesh. SceneCell sets the
 * camera and lights, then draws the floor and the caller's objects inside Cell, which clears,
 * labels, presents and reads the frame back. ContactSheet::Save tiles the collected cells into a
 * grid PNG. CoveredShare and ChangedShare turn cells into the fraction of pixels that differ from
 * a colour or from another cell.
 */
#include "support/content_sheet.h"

#include <cmath>
#include <filesystem>

#include "platform/image_encode.h"

namespace kollo2 {

namespace {
const PresentParameters CellParameters{CellWidth, CellHeight}; // in a window

uint8_t Channel(PackedColor color, int shift) { return static_cast<uint8_t>((color >> shift) & 0xff); }
} // namespace

void ContactSheet::Save() const
{
    // Rounds up so a partial last row still gets space: 5 cells in 3 columns give (5 + 2) / 3 = 2
    // rows.
    int rows = (static_cast<int>(cells_.size()) + columns_ - 1) / columns_;
    Image sheet = SolidImage(columns_ * CellWidth, rows * CellHeight, 16, 16, 16, 255);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Image& cell = cells_[i];
        // Cell 4 with 3 columns lands at column 1, row 1.
        int left = static_cast<int>(i) % columns_ * CellWidth, top = static_cast<int>(i) / columns_ * CellHeight;
        // One dark pixel of margin so neighbouring cells stay apart.
        for (int y = 0; y + 1 < CellHeight; ++y)
            for (int x = 0; x + 1 < CellWidth; ++x)
                std::copy_n(&cell.rgba[(static_cast<size_t>(y) * CellWidth + x) * 4], 4,
                            &sheet.rgba[(static_cast<size_t>(top + y) * sheet.width + left + x) * 4]);
    }
    std::filesystem::path folder = std::filesystem::path(SCREENSHOT_DIR) / "content";
    std::filesystem::create_directories(folder);
    std::string path = (folder / (name_ + ".png")).string();
    WritePng(path, sheet);
}

const PackedColor ContentSheetTest::Sky = MakeColor(255, 20, 24, 40);

void ContentSheetTest::SetUp()
{
    WindowTest::SetUp();
    // Makes each read-back frame match the cell size that Save assumes.
    ASSERT_TRUE(device->Reset(CellParameters));
    LoadFont(font, "font.tga", 16, 7, *device, GameData("textures"));
    LoadGlyphWidths(font, GameData("font_size.dat"));
    std::string reason;
    std::optional<LightsFile> lightsFile = ReadLightsFile(GameData("lights1.txt"), reason);
    ASSERT_TRUE(lightsFile) << reason;
    lights = *lightsFile;
    UseFloor("floor1.x");
}

void ContentSheetTest::UseFloor(const std::string& name)
{
    AttachMesh(*device, meshes, floor, name);
    floor.scale = {10, 1, 11.3f};
    floor.motion.position = {1020, -30, 1010};
}

Image ContentSheetTest::SceneCell(const Vector3& target, float radius, const std::string& label,
                                  const std::function<void(GlDevice&)>& drawObjects)
{
    return Cell(Sky, label, [&](GlDevice& d) {
        UseGameCamera(d, target, radius);
        d.SetRenderState(RenderState::Ambient, lights.ambient);
        for (size_t i = 0; i < lights.lights.size(); ++i) {
            d.SetLight(static_cast<int>(i), lights.lights[i]);
            d.LightEnable(static_cast<int>(i), true);
        }
        d.SetRenderState(RenderState::AlphaBlendEnable, false);
        d.SetRenderState(RenderState::Lighting, true);
        // Starts empty for each cell, so the floor's texture is always bound afresh.
        std::string lastTexture;
        DrawMesh(d, floor, lastTexture);
        drawObjects(d);
        // Runs before Cell draws the label, so the text is drawn unlit.
        d.SetRenderState(RenderState::Lighting, false);
    });
}

void ContentSheetTest::TearDown() { ReleaseFont(font); }

Image ContentSheetTest::Cell(PackedColor clear, const std::string& label, const std::function<void(GlDevice&)>& draw)
{
    device->Clear(ClearTarget | ClearZBuffer, clear, 1.0f);
    device->BeginScene();
    draw(*device);
    // Keeps any fog the scene enabled from tinting the label.
    device->SetState(RenderState::FogEnable, false);
    DrawStringAligned(font, label, 4, 2, {.glyphWidth = 14, .glyphHeight = 16, .blue = 160, .shadowOffset = 1},
                      *device);
    device->EndScene();
    device->Present();
    Image image;
    // A failed read is recorded but does not stop the test; the image returned then has whatever
    // ReadPixels left in it.
    EXPECT_TRUE(device->ReadPixels(image));
    return image;
}

void ContentSheetTest::UseGameCamera(Device& device, const Vector3& target, float radius)
{
    const Vector3 eye = target + Vector3{540, 800, 0};
    // The eye sits at a fixed offset, so this is sqrt(291600 + 640000), about 965.2.
    float distance = std::sqrt(540.0f * 540.0f + 800.0f * 800.0f);
    // Opens the field of view just enough to show a sphere of the given radius with a 10% margin.
    // For radius 300: atan(330 / 965.2) ≈ 0.329, so the fov is about 0.66 rad.
    float fov = 2.0f * std::atan(radius * 1.1f / distance);
    device.SetTransform(TransformType::View, Matrix4::LookAtLH(eye, target, {0, 1, 0}));
    device.SetTransform(TransformType::Projection,
                        Matrix4::PerspectiveFovLH(fov, float(CellWidth) / CellHeight, 10, 8000));
}

double CoveredShare(const Image& cell, PackedColor clear)
{
    size_t covered = 0, pixels = cell.rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = &cell.rgba[i * 4];
        // Channel shifts 16, 8 and 0 pick red, green and blue, and alpha is ignored. A pixel
        // counts when the summed difference exceeds 12; against Sky (20, 24, 40), a pixel of (25,
        // 24, 40) differs by 5 and is not counted.
        covered += std::abs(p[0] - Channel(clear, 16)) + std::abs(p[1] - Channel(clear, 8)) +
                       std::abs(p[2] - Channel(clear, 0)) > 12;
    }
    // An empty image gives 0 / 0, which is NaN.
    return double(covered) / double(pixels);
}

double ChangedShare(const Image& a, const Image& b)
{
    size_t changed = 0, pixels = a.rgba.size() / 4;
    // Stops at the shorter buffer, but the share is taken over a's pixel count, so pixels missing
    // from b count as unchanged.
    for (size_t i = 0; i < pixels && i * 4 < b.rgba.size(); ++i)
        changed += std::abs(a.rgba[i * 4] - b.rgba[i * 4]) + std::abs(a.rgba[i * 4 + 1] - b.rgba[i * 4 + 1]) +
                       std::abs(a.rgba[i * 4 + 2] - b.rgba[i * 4 + 2]) > 12;
    return double(changed) / double(pixels);
}

} // namespace kollo2
