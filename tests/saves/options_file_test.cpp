/*
 * Writes GameOptions with WriteOptions and reads them back with ReadOptions, each test in its own
 * TempFolder. Checks the eight tab-ended numbers and their order, the defaults given for a missing
 * or damaged file, and ParseOptions on partial text. Also checks that each field is clamped into
 * its range, and that a file longer than any the game writes is set aside unread. Some files are
 * built by writing text straight into the enciphered container with SavedTextFile::WriteText.
 */
#include <gtest/gtest.h>

#include <functional>

#include "saves/options_file.h"
#include "saves/saved_text_file.h"
#include "set_aside_files.h"
#include "support/temp_folder.h"

using namespace kollo2;

TEST(OptionsFile, DefaultsWriteTheEightNumbersInFileOrder)
{
    TempFolder folder;
    ASSERT_TRUE(WriteOptions(folder.Path(), GameOptions{}));

    std::optional<std::string> text = SavedTextFile::ReadText(folder / "options.dat", SavedTextFile::AnyLength);
    ASSERT_TRUE(text);
    // Defaults in file order: brightness 255, hard level 1, sound volume 100, sound on 1, music
    // volume 100, music on 1, then 800 and 600. The 26 characters need four 8-byte blocks plus a
    // 4-byte CRC: 36 bytes.
    EXPECT_EQ(*text, "255\t1\t100\t1\t100\t1\t800\t600\t");
    EXPECT_EQ(text->size(), 26u);
    EXPECT_EQ(std::filesystem::file_size(folder / "options.dat"), 32u + 4u);
}

TEST(OptionsFile, ReadsBackEveryFieldInItsPlace)
{
    TempFolder folder;
    // Every value distinct, so a field read into the wrong place shows.
    GameOptions written{.soundOn = 0, .musicOn = 1, .hardLevel = 2, .brightness = 180,
                        .soundVolume = 55, .musicVolume = 75, .screenWidth = 1024, .screenHeight = 768};
    ASSERT_TRUE(WriteOptions(folder.Path(), written));

    GameOptions read{};
    // soundOn is given a value the file does not hold, so a field left unread would fail its
    // check.
    read.soundOn = 7;
    ReadOptions(folder.Path(), read);
    EXPECT_EQ(read.soundOn, 0);
    EXPECT_EQ(read.musicOn, 1);
    EXPECT_EQ(read.hardLevel, 2);
    EXPECT_EQ(read.brightness, 180);
    EXPECT_EQ(read.soundVolume, 55);
    EXPECT_EQ(read.musicVolume, 75);
    EXPECT_EQ(read.screenWidth, 1024);
    EXPECT_EQ(read.screenHeight, 768);
}

TEST(OptionsFile, AMissingOrDamagedFileGivesTheDefaults)
{
    TempFolder folder;
    GameOptions changed{.soundOn = 0, .musicOn = 0, .hardLevel = 0, .brightness = 100,
                        .soundVolume = 50, .musicVolume = 50, .screenWidth = 640, .screenHeight = 480};
    GameOptions options = changed;
    ReadOptions(folder.Path(), options);
    // The folder is empty here, so ReadOptions replaces every changed field with its default
    // instead of keeping what the caller passed in; comparing FormatOptions text checks all eight
    // fields at once.
    EXPECT_EQ(FormatOptions(options), FormatOptions(GameOptions{}));

    ASSERT_TRUE(WriteOptions(folder.Path(), changed));
    std::vector<uint8_t> bytes = ReadBytes(folder / "options.dat");
    // Flipping one bit in the first enciphered block makes the container unreadable, which must
    // also give the defaults.
    bytes[3] ^= 0x40;
    WriteBytes(folder / "options.dat", bytes);
    options = changed;
    ReadOptions(folder.Path(), options);
    EXPECT_EQ(FormatOptions(options), FormatOptions(GameOptions{}));
}

TEST(OptionsFile, AShortTextSetsOnlyTheFieldsItHas)
{
    GameOptions options;
    // Fields parse like atoi, so the space and trailing letters of " 60xyz" still give 60. Only
    // brightness, hard level and sound volume are present; sound on and the screen height keep
    // their defaults.
    ParseOptions("120\t0\t 60xyz\t", options);
    EXPECT_EQ(options.brightness, 120);
    EXPECT_EQ(options.hardLevel, 0);
    EXPECT_EQ(options.soundVolume, 60);
    EXPECT_EQ(options.soundOn, 1);
    EXPECT_EQ(options.screenHeight, 600);
}

TEST(OptionsFile, ValuesOutsideTheirRangesAreBroughtToTheNearestEnd)
{
    struct Case {
        const char* text; // brightness, hardLevel, soundVolume, soundOn, musicVolume, musicOn
        int32_t brightness, hardLevel, soundVolume, soundOn, musicVolume, musicOn;
    };
    // As the cases show, brightness is held to 100..255, hard level to 0..2, both volumes to
    // 50..100 and both switches to 0..1. The integer extremes clamp too, and the last case keeps
    // in-range values, range ends included.
    for (const Case& c : {Case{"0\t-1\t0\t1\t-20\t1\t", 100, 0, 50, 1, 50, 1},
                          Case{"256\t3\t101\t5\t1000\t-4\t", 255, 2, 100, 1, 100, 0},
                          Case{"99\t-2147483648\t49\t-1\t51\t2147483647\t", 100, 0, 50, 0, 51, 1},
                          Case{"100\t2\t50\t0\t100\t0\t", 100, 2, 50, 0, 100, 0}}) {
        TempFolder folder;
        ASSERT_TRUE(SavedTextFile::WriteText(folder / "options.dat", c.text));
        GameOptions options;
        ReadOptions(folder.Path(), options);
        EXPECT_EQ(options.brightness, c.brightness) << c.text;
        EXPECT_EQ(options.hardLevel, c.hardLevel) << c.text;
        EXPECT_EQ(options.soundVolume, c.soundVolume) << c.text;
        EXPECT_EQ(options.soundOn, c.soundOn) << c.text;
        EXPECT_EQ(options.musicVolume, c.musicVolume) << c.text;
        EXPECT_EQ(options.musicOn, c.musicOn) << c.text;
    }
}

TEST(OptionsFile, AFileBiggerThanTheGameWritesIsSetAsideUnread)
{
    // Eight minimum integers of twelve characters each make 96 characters, the longest text the
    // game's writer produces. It must still be read, with its hard level clamped to 0.
    const std::string longest = "-2147483648\t-2147483648\t-2147483648\t-2147483648\t"
                                "-2147483648\t-2147483648\t-2147483648\t-2147483648\t";
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        bool read;
    };
    const Case cases[] = {
        {"the longest text the game writes",
         [&](const std::filesystem::path& path) { ASSERT_TRUE(SavedTextFile::WriteText(path, longest)); }, true},
        {"sound options followed by more than the game writes",
         [](const std::filesystem::path& path) {
             // 24 characters of valid fields plus 100 more make 124, past the longest text; its
             // hard level 0 would show if the file were read.
             ASSERT_TRUE(SavedTextFile::WriteText(path, "180\t0\t60\t0\t70\t0\t640\t480\t" + std::string(100, '0')));
         },
         false},
        {"50 MB",
         [](const std::filesystem::path& path) {
             WriteText(path, "");
             // An empty file grown with zero bytes to 52428800 bytes, which must not be read
             // either.
             std::filesystem::resize_file(path, 50 << 20);
         },
         false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        c.make(folder / "options.dat");
        GameOptions options;
        ReadOptions(folder.Path(), options);
        // A file that is read gives the clamped 0, while a refused one leaves the default 1 and
        // exactly one set-aside copy.
        EXPECT_EQ(options.hardLevel, c.read ? 0 : 1) << c.what << ": the file's hard level or the default";
        EXPECT_EQ(SetAsideCopies(folder.Path(), "options.dat").size(), c.read ? 0u : 1u) << c.what;
    }
}
