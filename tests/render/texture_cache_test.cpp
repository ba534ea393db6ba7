/*
 * Exercises image decoding and the texture caches: DecodeImage fills an RGBA Image and an alpha
 * flag, RegisterTexture and RegisterImageTexture put a named texture into a TextureCache slot
 * while the device records each CreateTexture, and FindTexture, Slot and TextureFor read the slots
 * back. A cache given a TextureFiles store shares textures through it; Keep, emptying the caches
 * and EndKeep reproduce a level start, in which names registered again before EndKeep get back the
 * same texture objects and the rest are dropped. ImageKeepingDevice keeps each image it is handed
 * so tests can count how often a file was turned into a texture and look at its pixels.
 */
#include "render/texture_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/image_decode.h"
#include "platform/recording_device.h"
#include "support/temp_folder.h"
#include "support/recorded_calls.h"

using namespace kollo2;

namespace {
const std::string kFolder = FIXTURES_DIR "/render";

// Keeps the pixels each texture was made from.
class ImageKeepingDevice : public RecordingDevice {
public:
    std::vector<Image> images;
    // Copies the image before forwarding, so the size of images equals the number of textures this
    // device was asked to make.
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
        // Starting from the opposite of the expected flag makes each case prove DecodeImage writes
        // the flag rather than leaving it as it was.
        bool alpha = !c.alpha;
        ASSERT_TRUE(DecodeImage(kFolder + "/" + c.file, image, &alpha));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        // Four bytes per pixel: 4x2 gives 32 bytes, 2x2 gives 16 and 8x8 gives 256.
        EXPECT_EQ(image.rgba.size(), size_t(c.width * c.height * 4));
        EXPECT_EQ(alpha, c.alpha);
    }
}

TEST(ImageDecode, KeepsTgaAlphaAndMakesOtherFormatsOpaque)
{
    Image tga, bmp;
    ASSERT_TRUE(DecodeImage(kFolder + "/alpha_2x2.tga", tga));
    // Bytes 3, 7, 11 and 15 are the alpha bytes of the four pixels of the 2x2 image, in order.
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
        // A non-zero width set beforehand shows that a failed decode resets the image instead of
        // leaving its old fields.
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
    // Two calls, not three: the repeated name finds its slot and loads nothing.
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
    // The missing file and the undecodable one still take slots 0 and 1, so the tga lands in slot
    // 2 and Count reaches 3.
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
    // With one slot used, an unknown name gets index 1, the first unused slot, which is empty, so
    // TextureFor yields null.
    EXPECT_EQ(FindTexture(cache, "other.bmp"), 1);
    EXPECT_EQ(cache.Slot(1), nullptr);
    // A negative index is accepted and also yields null.
    EXPECT_EQ(cache.Slot(-1), nullptr);
    EXPECT_EQ(TextureFor(cache, "other.bmp"), nullptr);
}

TEST(TextureCache, AFullCacheRegistersNothingMore)
{
    RecordingDevice device;
    TextureCache cache(2, kFolder);
    RegisterTexture(device, cache, "red_4x2.bmp");
    RegisterTexture(device, cache, "grey_8x8.jpg");
    // Capacity 2 leaves no slot for the third name: no texture is made, and FindTexture returns 2,
    // one past the last slot, for which TextureFor gives null.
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
    // The two names differ only in their 52nd character, so keeping anything shorter than the
    // whole name would send the second lookup to slot 0.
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
    // After release the name is gone and slot 0 is unused again, so the lookup returns 0; the next
    // registration loads anew, making 2 + 1 = 3 CreateTexture calls.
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
    // The second call in the same cache finds the name and makes nothing, so its mip count of 3
    // never reaches the device.
    RegisterImageTexture(device, cache, "alpha_2x2.tga", 3, TextureFormat::R8G8B8); // already there
    TextureCache other(5, kFolder);
    RegisterImageTexture(device, other, "alpha_2x2.tga", 0, TextureFormat::A8R8G8B8);
    // One image per cache: the other cache has no entry for the name, so it loads its own with its
    // own format.
    ASSERT_EQ(device.images.size(), 2u);
    EXPECT_EQ(static_cast<const RecordingTexture*>(cache.Slot(0))->MipLevels(), 1);
    EXPECT_EQ(device.images[0].rgba[3], 255); // no alpha in that format
    // In A8R8G8B8 the tga's first pixel keeps its alpha of 0, the value the decode test above
    // reads.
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

namespace {
// An uncompressed 32-bit TGA of one colour.
void WriteTga(const std::filesystem::path& path, int width, int height, std::array<uint8_t, 4> rgba)
{
    // The 18-byte header starts zeroed; only the type, size, depth and descriptor bytes are set.
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2; // true colour
    // One byte is written per size, so widths and heights above 255 would be cut.
    bytes[12] = uint8_t(width);
    bytes[14] = uint8_t(height);
    bytes[16] = 32;
    bytes[17] = 0x28; // top row first, 8 alpha bits
    for (int i = 0; i < width * height; ++i)
        for (int channel : {2, 1, 0, 3}) // stored blue, green, red, alpha
            bytes.push_back(rgba[channel]);
    WriteBytes(path, bytes);
}

// A cache drawing on its own files, in a folder of the test's own, as the
// game's caches draw on theirs.
class TextureFilesTest : public testing::Test {
protected:
    TextureFilesTest()
    {
        // a.tga is 2x2 red and b.tga 4x4 green, both opaque; the tests count decodes and compare
        // texture identities using these two.
        WriteTga(folder / "a.tga", 2, 2, {255, 0, 0, 255});
        WriteTga(folder / "b.tga", 4, 4, {0, 255, 0, 255});
    }
    // What a level start or a device reset does to the cache between two loads.
    void EmptyCache()
    {
        ReleaseTextures(cache);
        files.Release();
    }
    const Texture* Register(const std::string& name)
    {
        RegisterTexture(device, cache, name);
        return TextureFor(cache, name);
    }

    // Members are built in declaration order, so the folder and the files store exist before the
    // cache takes its path and pointer, and the cache is destroyed before them.
    TempFolder folder;
    ImageKeepingDevice device;
    TextureFiles files;
    TextureCache cache{10, folder.Path().string(), &files};
};

TEST_F(TextureFilesTest, ALevelStartKeepsTheTexturesTheNextLevelTakesAgain)
{
    const Texture* a = Register("a.tga");
    const Texture* b = Register("b.tga");
    files.Keep();
    EmptyCache();
    // Registered again during Keep, each name returns the very texture made before, though in
    // swapped order.
    EXPECT_EQ(Register("b.tga"), b);
    EXPECT_EQ(Register("a.tga"), a);
    files.EndKeep();
    EXPECT_EQ(device.images.size(), 2u) << "nothing decoded or made again";
    EXPECT_EQ(FindTexture(cache, "b.tga"), 0) << "slots follow the new order of registration";
}

TEST_F(TextureFilesTest, OutsideALevelStartEmptyingTheCachesLetsTheTexturesGo)
{
    Register("a.tga");
    EmptyCache(); // as a device reset does
    // Without Keep, releasing the store empties it, so the next registration decodes the file a
    // second time.
    EXPECT_EQ(files.Count(), 0);
    ASSERT_NE(Register("a.tga"), nullptr);
    EXPECT_EQ(device.images.size(), 2u) << "made again from the file";
}

TEST_F(TextureFilesTest, TheEndOfALevelStartDropsWhatNoCacheTookAgain)
{
    Register("a.tga");
    Register("b.tga");
    files.Keep();
    EmptyCache();
    Register("a.tga");
    files.EndKeep();
    // Only a.tga was taken again before EndKeep, so only its texture stays; b must then be decoded
    // again, making the third image.
    EXPECT_EQ(files.Count(), 1);
    files.Keep();
    EmptyCache();
    Register("b.tga");
    files.EndKeep();
    EXPECT_EQ(device.images.size(), 3u) << "b was dropped, so it is read again";
}

TEST_F(TextureFilesTest, AFileChangedUnderTheSameNameIsReadAgain)
{
    Register("a.tga");
    files.Keep();
    EmptyCache();
    // Same name, same size, other pixels: only the bytes tell them apart.
    WriteTga(folder / "a.tga", 2, 2, {0, 0, 255, 255});
    Register("a.tga");
    files.EndKeep();
    ASSERT_EQ(device.images.size(), 2u);
    // The second image's first pixel reads back, in R, G, B, A order, as the new blue, showing the
    // rewritten bytes were decoded.
    EXPECT_EQ((std::vector<uint8_t>(device.images[1].rgba.begin(), device.images[1].rgba.begin() + 4)),
              (std::vector<uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(files.Count(), 1) << "the stale texture is gone";
}

TEST_F(TextureFilesTest, SharedOnlyBetweenTheSameMipCountAndFormat)
{
    TextureCache images(10, folder.Path().string(), &files);
    Register("a.tga");
    // Mip count 1 and R8G8B8 differ from what RegisterTexture asks for, so this cache gets a
    // second texture; the sprite cache asks the same as the first cache and reuses its texture,
    // leaving two images.
    RegisterImageTexture(device, images, "a.tga", 1, TextureFormat::R8G8B8);
    TextureCache sprites(10, folder.Path().string(), &files);
    RegisterTexture(device, sprites, "a.tga");
    EXPECT_EQ(device.images.size(), 2u);
    EXPECT_NE(TextureFor(images, "a.tga"), TextureFor(cache, "a.tga"));
    EXPECT_EQ(TextureFor(sprites, "a.tga"), TextureFor(cache, "a.tga"));
}

TEST_F(TextureFilesTest, AnotherDeviceGetsTexturesOfItsOwn)
{
    Register("a.tga");
    files.Keep();
    EmptyCache();
    ImageKeepingDevice other;
    // The texture kept from the first device is not handed to another device, which decodes and
    // makes its own; Clear then drops the store's count to 0.
    RegisterTexture(other, cache, "a.tga");
    EXPECT_EQ(other.images.size(), 1u);
    files.Clear(); // the first device goes away
    EXPECT_EQ(files.Count(), 0);
}
} // namespace
