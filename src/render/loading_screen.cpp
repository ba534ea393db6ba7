/*
 * Builds a background picture and a translucent blue progress bar as screen images. It then draws
 * them as one complete frame: cleared, begun, ended and presented in that order.
 */
#include "render/loading_screen.h"

#include "render/screen_image.h"

namespace kollo2 {

void DrawLoadingScreen(Device* device, TextureCache& imageCache, const std::string& picture, float progress,
                       ScreenScale scale)
{
    if (!device)
        return;
    const ScreenImageLook opaque{255, 255, 255, 255, TextureFilter::Linear, TextureFilter::Linear,
                                 TextureFilter::Linear, 1, TextureFormat::R8G8B8};
    ScreenImageLook bar = opaque;
    bar.red = 25;
    bar.green = 25;
    bar.blue = 255;
    bar.alpha = 150;
    ScreenImage background, progressBar;
    CreateScreenImage(*device, imageCache, background, 500, 0.9f, 375, 500, 375, picture, opaque);
    // The bar's left edge stays at x = 17 while it widens to the right.
    const float halfLength = 483.0f * progress;
    // Progress 0.5 gives a half length of 241.5 centred at 258.5, spanning 17 to 500. Progress 1
    // spans 17 to 983.
    CreateScreenImage(*device, imageCache, progressBar, 500 - (483 - halfLength), 0.9f, 725, halfLength, 8,
                      "blue.bmp", bar);
    device->Clear(ClearTarget | ClearZBuffer, 0, 1.0f);
    device->BeginScene();
    DrawScreenImage(*device, imageCache, background, scale);
    DrawScreenImage(*device, imageCache, progressBar, scale);
    device->EndScene();
    device->Present();
}

} // namespace kollo2
