// The conformance model drawn lit by the real GL device in two sequences; the
// frames are saved as screenshots. Needs a display (run under xvfb-run).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/game_window.h"
#include "platform/gl_device.h"
#include "platform/image_encode.h"
#include "render/animated_model.h"
#include "render/texture_cache.h"
#include "support/studio_test_support.h"

using namespace kollo2;

namespace {

constexpr int Width = 320, Height = 240;

// Selects the sequence and advances five steps of 0.1 before drawing with a fixed camera and
// projection, then reads the frame back and writes it as a PNG named after the sequence.
Image DrawSequence(GlDevice& device, AnimatedModel& model, TextureCaches& textures, const std::string& sequence)
{
    model.SelectSequence(sequence);
    for (int i = 0; i < 5; ++i)
        model.AdvanceFrame(0.1f);
    // The clear colour's red, green and blue (40, 60, 90) are the values ModelPixels and the grey
    // count below treat as background.
    device.Clear(ClearTarget | ClearZBuffer, MakeColor(255, 40, 60, 90), 1.0f);
    device.BeginScene();
    device.SetTransform(TransformType::View, Matrix4::LookAtLH({0, 5, -20}, {0, 5, 0}, {0, 1, 0}));
    device.SetTransform(TransformType::Projection, Matrix4::PerspectiveFovLH(0.7853982f, 4.0f / 3.0f, 10, 8000));
    device.SetState(RenderState::Lighting, false); // the model's light is in its vertex colours
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Diffuse); // no texture images for this model
    model.DrawModel(device, textures);
    device.EndScene();
    device.Present();
    Image image;
    EXPECT_TRUE(device.ReadPixels(image));
    std::filesystem::create_directories(SCREENSHOT_DIR);
    std::string path = std::string(SCREENSHOT_DIR) + "/studio_man_" + sequence + ".png";
    WritePng(path, image);
    return image;
}

// Counts pixels whose red, green and blue differ from the clear colour; the loop runs only while a
// whole four-byte pixel remains.
int ModelPixels(const Image& image)
{
    int count = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        count += !(image.rgba[i] == 40 && image.rgba[i + 1] == 60 && image.rgba[i + 2] == 90);
    return count;
}

} // namespace

TEST(StudioWindow, ConformanceModelDrawsLitInTwoSequences)
{
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open("studio model", Width, Height, error);
    ASSERT_TRUE(window) << "needs a display (xvfb-run): " << error;
    PresentParameters params;
    params.width = Width;
    params.height = Height;
    std::unique_ptr<GlDevice> device = GlDevice::Create(*window, params, error);
    // Both the window and the device must exist before anything can be drawn, so either failure
    // ends the test at once with its message.
    ASSERT_TRUE(device) << error;

    TextureCaches textures;
    ModelCache cache(ConformanceFolder());
    TextureCache modelTextures(100, ConformanceFolder());
    AnimatedModel model;
    model.Initialise(*device, cache, modelTextures, "man.mdl", 0, 0, 0);

    Image walk = DrawSequence(*device, model, textures, "walk");
    Image armsUp = DrawSequence(*device, model, textures, "arms_up");
    // More than 200 non-background pixels in each frame shows the model was drawn, and unequal
    // images show the two sequences posed it differently.
    EXPECT_GT(ModelPixels(walk), 200);
    EXPECT_GT(ModelPixels(armsUp), 200);
    EXPECT_NE(walk.rgba, armsUp.rgba);
    // Lit and shaded: the model shows more than one grey.
    std::set<uint8_t> greys;
    // Any red value other than the background's 40 counts as part of the model; more than three
    // distinct values means its shading varies across the surface.
    for (size_t i = 0; i + 3 < walk.rgba.size(); i += 4)
        if (walk.rgba[i] != 40)
            greys.insert(walk.rgba[i]);
    EXPECT_GT(greys.size(), 3u);
}
