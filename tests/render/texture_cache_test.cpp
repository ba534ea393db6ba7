#include "render/texture_cache.h"

#include <gtest/gtest.h>

#include "platform/image_decode.h"
#include "platform/recording_device.h"
#include "support/recorded_calls.h"

using namespace kollo2;

namespace {
const std::string kFolder = FIXTURES_DIR "/render";

// Keeps the pixels each texture was made from.
class ImageKeepingDevice : public RecordingDevice {
public:
    std::vector<Image> images;
    std::unique_ptr<Texture> CreateTexture(const Image& image, int mipLevels) override
    {
        images.push_back(image);
        return RecordingDevice::CreateTexture(image, mipLevels);
    }
};
} // namespace

TEST(ImageDecode, ReadsTheGameFormatsWithSizeAndAlpha)
{
    struct Case { const char* file; int width, height; bool alpha; };
    for (const Case& c : {Case{"red_4x2.bmp", 4, 2, false}, Case{"alpha_2x2.tga", 2, 2, true},
                          Case{"grey_8x8.jpg", 8, 8, false}}) {
        SCOPED_TRACE(c.file);
        Image image;
        bool alpha = !c.alpha;
        ASSERT_TRUE(DecodeImage(kFolder + "/" + c.file, image, &alpha));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.rgba.size(), size_t(c.width * c.height * 4));
        EXPECT_EQ(alpha, c.alpha);
    }
}

TEST(ImageDecode, KeepsTgaAlphaAndMakesOtherFormatsOpaque)
{
    Image tga, bmp;
    ASSERT_TRUE(DecodeImage(kFolder + "/alpha_2x2.tga", tga));
    EXPECT_EQ((std::vector<uint8_t>{tga.rgba[3], tga.rgba[7], tga.rgba[11], tga.rgba[15]}),
              (std::vector<uint8_t>{0, 128, 255, 64}));
    ASSERT_TRUE(DecodeImage(kFolder + "/red_4x2.bmp", bmp));
    EXPECT_EQ(bmp.rgba[0], 200);
    EXPECT_EQ(bmp.rgba[3], 255);
}

TEST(ImageDecode, MissingTruncatedAndGarbageFilesLeaveAnEmptyImage)
{
    for (const char* file : {"no_such_file.bmp", "truncated.bmp", "garbage.jpg"}) {
        SCOPED_TRACE(file);
        Image image;
        image.width = 3;
        EXPECT_FALSE(DecodeImage(kFolder + "/" + file, image));
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.rgba.empty());
    }
}

TEST(TextureCache, RegisteringANameTwiceLoadsItOnceIntoOneSlot)
{
    RecordingDevice device;
    TextureCache cache(5, kFolder);
    RegisterTexture(device, cache, "red_4x2.bmp");
    RegisterTexture(device, cache, "grey_8x8.jpg");
    RegisterTexture(device, cache, "red_4x2.bmp");
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(CountCalls(device, "CreateTexture"), 2);
    EXPECT_EQ(FindTexture(cache, "red_4x2.bmp"), 0);
    EXPECT_EQ(FindTexture(cache, "grey_8x8.jpg"), 1);
    ASSERT_NE(cache.Slot(1), nullptr);
    EXPECT_EQ(cache.Slot(1)->Width(), 8);
    // Media-file loads ask for the whole mip chain.
    EXPECT_EQ(static_cast<const RecordingTexture*>(cache.Slot(0))->MipLevels(), 0);
}

TEST(TextureCache, AFileThatCannotBeLoadedTakesItsSlotEmpty)
{
    RecordingDevice device;
    TextureCache cache(5, kFolder);
    RegisterTexture(device, cache, "no_such_file.jpg");
    RegisterTexture(device, cache, "garbage.jpg");
    RegisterTexture(device, cache, "alpha_2x2.tga");
    EXPECT_EQ(cache.Count(), 3);
    EXPECT_EQ(FindTexture(cache, "garbage.jpg"), 1);
    EXPECT_EQ(cache.Slot(0), nullptr);
    EXPECT_EQ(cache.Slot(1), nullptr);
    EXPECT_NE(cache.Slot(2), nullptr);
    EXPECT_EQ(TextureFor(cache, "garbage.jpg"), nullptr);
}

TEST(TextureCache, AnAbsentNameFindsTheFirstUnusedSlotWhichHoldsNothing)
{
    RecordingDevice device;
    TextureCache cache(5, kFolder);
    RegisterTexture(device, cache, "red_4x2.bmp");
    EXPECT_EQ(FindTexture(cache, "other.bmp"), 1);
    EXPECT_EQ(cache.Slot(1), nullptr);
    EXPECT_EQ(cache.Slot(-1), nullptr);
    EXPECT_EQ(TextureFor(cache, "other.bmp"), nullptr);
}

TEST(TextureCache, AFullCacheRegistersNothingMore)
{
    RecordingDevice device;
    TextureCache cache(2, kFolder);
    RegisterTexture(device, cache, "red_4x2.bmp");
    RegisterTexture(device, cache, "grey_8x8.jpg");
    RegisterTexture(device, cache, "alpha_2x2.tga");
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(CountCalls(device, "CreateTexture"), 2);
    EXPECT_EQ(FindTexture(cache, "alpha_2x2.tga"), 2);
    EXPECT_EQ(TextureFor(cache, "alpha_2x2.tga"), nullptr);
}

TEST(TextureCache, LongNamesAreKeptWhole)
{
    RecordingDevice device;
    TextureCache cache(5, kFolder);
    const std::string name51(51, 'n');
    const std::string name52 = name51 + "x";
    RegisterTexture(device, cache, name51);
    RegisterTexture(device, cache, name52);
    EXPECT_EQ(cache.Name(0), name51);
    EXPECT_EQ(FindTexture(cache, name51), 0);
    EXPECT_EQ(FindTexture(cache, name52), 1);
}

TEST(TextureCache, ReleaseEmptiesEverythingAndTheNextRegistrationLoadsAgain)
{
    RecordingDevice device;
    TextureCaches caches;
    ReleaseAllTextures(caches); // safe on empty caches
    TextureCache cache(5, kFolder);
    RegisterTexture(device, cache, "red_4x2.bmp");
    RegisterTexture(device, cache, "grey_8x8.jpg");
    ReleaseTextures(cache);
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.Slot(0), nullptr);
    EXPECT_EQ(FindTexture(cache, "red_4x2.bmp"), 0);
    RegisterTexture(device, cache, "grey_8x8.jpg");
    EXPECT_EQ(FindTexture(cache, "grey_8x8.jpg"), 0);
    EXPECT_EQ(CountCalls(device, "CreateTexture"), 3);
}

TEST(TextureCache, ImageTexturesTakeTheirMipCountAndFormat)
{
    ImageKeepingDevice device;
    TextureCache cache(5, kFolder);
    RegisterImageTexture(device, cache, "alpha_2x2.tga", 1, TextureFormat::R8G8B8);
    RegisterImageTexture(device, cache, "alpha_2x2.tga", 3, TextureFormat::R8G8B8); // already there
    TextureCache other(5, kFolder);
    RegisterImageTexture(device, other, "alpha_2x2.tga", 0, TextureFormat::A8R8G8B8);
    ASSERT_EQ(device.images.size(), 2u);
    EXPECT_EQ(static_cast<const RecordingTexture*>(cache.Slot(0))->MipLevels(), 1);
    EXPECT_EQ(device.images[0].rgba[3], 255); // no alpha in that format
    EXPECT_EQ(device.images[1].rgba[3], 0);
}

TEST(TextureCache, TheGameCachesHaveTheirSizesAndFolders)
{
    TextureCaches caches;
    EXPECT_EQ(caches.model.SlotCount(), 100);
    EXPECT_EQ(caches.model.Folder(), "model");
    EXPECT_EQ(caches.sprite.SlotCount(), 500);
    EXPECT_EQ(caches.sprite.Folder(), "textures");
    EXPECT_EQ(caches.interface.SlotCount(), 100);
    EXPECT_EQ(caches.interface.Folder(), "int");
    EXPECT_EQ(caches.image.SlotCount(), 100);
    EXPECT_EQ(caches.image.Folder(), "textures");
}
