// The enciphered container: block counts, the length count, the CRC trailer,
// and what reads as no text.
#include <gtest/gtest.h>

#include <string>

#include "saves/crc32.h"
#include "saves/saved_text_file.h"
#include "support/no_room_to_write.h"
#include "support/temp_folder.h"

using namespace kollo2;

namespace {
// A fixed eight-byte key for Encode and Decode. The zero start block is the CBC start the
// container uses, since deciphering with it recovers the text below.
const DesBlock kTestKey{'t', 'e', 's', 't', 'k', 'e', 'y', 0};
const DesBlock kZeroIv{};

uint32_t TrailerCrc(const std::vector<uint8_t>& file)
{
    // The last four bytes hold the CRC, least significant byte first.
    size_t at = file.size() - 4;
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | uint32_t(file[at + 3]) << 24;
}

// Three blocks whose last plaintext byte (the count) is chosen freely, with
// the CRC of crcText.
std::vector<uint8_t> ContainerWithCount(uint8_t count, const std::string& crcText)
{
    // 24 bytes make three blocks. The CRC of crcText is appended after enciphering, low byte
    // first, so a test can make the CRC match text other than the deciphered bytes.
    std::vector<uint8_t> plain(24, 'z');
    plain.back() = count;
    std::vector<uint8_t> file = DesCipher(kTestKey).EncryptCbc(plain, kZeroIv);
    uint32_t crc = Crc32Bzip2(crcText);
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return file;
}
} // namespace

TEST(SavedTextFile, CutsTheTextIntoBlocksWithTheCountInTheLastByte)
{
    struct Case {
        size_t length;
        size_t cipherBytes;
    };
    // The ciphertext is (length / 8 + 1) * 8 bytes. For example, 26 gives 32 with 2 in the count
    // byte, and 8 gives 16 with count 0, because a full final block would leave no room for the
    // count.
    for (Case c : {Case{0, 8}, Case{1, 8}, Case{7, 8}, Case{8, 16}, Case{16, 24}, Case{17, 24}, Case{26, 32}}) {
        std::string text(c.length, 'a');
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>('a' + i % 26);
        std::vector<uint8_t> file = SavedTextFile::Encode(text, kTestKey);
        ASSERT_EQ(file.size(), c.cipherBytes + 4) << "length " << c.length;

        std::vector<uint8_t> plain =
            DesCipher(kTestKey).DecryptCbc(std::span(file).first(c.cipherBytes), kZeroIv);
        // The last plaintext byte is the length mod 8. The text starts at the first byte, and the
        // trailer is the CRC of the text alone, not of the padding.
        EXPECT_EQ(plain.back(), c.length % 8) << "length " << c.length;
        EXPECT_EQ(std::string(plain.begin(), plain.begin() + static_cast<long>(c.length)), text);
        EXPECT_EQ(TrailerCrc(file), Crc32Bzip2(text)) << "length " << c.length;

        std::optional<std::string> back = SavedTextFile::Decode(file, kTestKey);
        ASSERT_TRUE(back) << "length " << c.length;
        EXPECT_EQ(*back, text);
    }
}

TEST(SavedTextFile, ShortFilesReadAsNoText)
{
    std::vector<uint8_t> empty = SavedTextFile::Encode("", kTestKey);
    ASSERT_EQ(empty.size(), 12u);
    ASSERT_TRUE(SavedTextFile::Decode(empty, kTestKey));
    // 12 bytes, one block plus the trailer, is the shortest input Decode accepts; every shorter
    // prefix is refused with the same reason.
    for (size_t size = 0; size < 12; ++size) {
        std::vector<uint8_t> cut(empty.begin(), empty.begin() + static_cast<long>(size));
        std::string why;
        EXPECT_FALSE(SavedTextFile::Decode(cut, kTestKey, &why)) << size << " bytes";
        EXPECT_EQ(why, "shorter than 12 bytes");
    }
}

TEST(SavedTextFile, AnyFlippedByteReadsAsNoText)
{
    // 26 bytes: the last block holds text, so no byte of the file is spare.
    std::vector<uint8_t> file = SavedTextFile::Encode("255\t1\t100\t1\t100\t1\t800\t600\t", kTestKey);
    // 26 characters give 32 cipher bytes and 4 CRC bytes, and a single-bit flip in either part
    // must make Decode refuse.
    for (size_t at = 0; at < file.size(); ++at) {
        std::vector<uint8_t> damaged = file;
        damaged[at] ^= 0x01;
        EXPECT_FALSE(SavedTextFile::Decode(damaged, kTestKey)) << "byte " << at;
    }
}

TEST(SavedTextFile, AnotherKeyReadsAsNoText)
{
    std::vector<uint8_t> file = SavedTextFile::Encode("some text of a foreign game", kTestKey);
    DesBlock otherKey = kTestKey;
    otherKey[0] = 'x';
    EXPECT_FALSE(SavedTextFile::Decode(file, otherKey));
}

TEST(SavedTextFile, ACountBeyondTheLastBlockIsRefusedEvenWithAMatchingCrc)
{
    // Count 7 claims 16 + 7 bytes: a proper file.
    EXPECT_EQ(SavedTextFile::Decode(ContainerWithCount(7, std::string(23, 'z')), kTestKey),
              std::optional<std::string>(std::string(23, 'z')));
    // Count 8 would take the count byte itself as text (its CRC made to match);
    // larger or negative counts would reach past the deciphered bytes.
    std::string allBytes(23, 'z');
    allBytes += '\x08';
    // The count byte must be 0 to 7. Values of 8 and above, including those with the top bit set,
    // are refused with the count reason even when the CRC matches.
    for (uint8_t count : {uint8_t(8), uint8_t(100), uint8_t(127), uint8_t(0x80), uint8_t(0xFF)}) {
        std::string why;
        EXPECT_FALSE(SavedTextFile::Decode(ContainerWithCount(count, allBytes), kTestKey, &why)) << int(count);
        EXPECT_EQ(why, "the length count in the last block is out of range") << int(count);
    }
}

TEST(SavedTextFile, WritesAndReadsAFileWithTheGameKey)
{
    TempFolder folder;
    std::filesystem::path path = folder / "some.dat";
    EXPECT_TRUE(SavedTextFile::WriteText(path, "first\ttext\t"));
    EXPECT_TRUE(SavedTextFile::WriteText(path, "second\t"));
    // The second write replaced the first: its 7 characters fit one block, and with the 4-byte
    // trailer that makes 12 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 12u);
    EXPECT_EQ(SavedTextFile::ReadText(path, SavedTextFile::AnyLength), std::optional<std::string>("second\t"));

    std::string why;
    EXPECT_FALSE(SavedTextFile::ReadText(folder / "missing.dat", SavedTextFile::AnyLength, &why));
    EXPECT_EQ(why, "cannot open the file");
}

TEST(SavedTextFile, AFileThatCannotBeCreatedIsReported)
{
    TempFolder folder;
    WriteBytes(folder / "a-file", {1, 2, 3});
    // Paths through a missing folder, through a regular file, and the empty path must each fail
    // with a reason, creating nothing and leaving a-file unchanged.
    for (const std::filesystem::path& path : {folder / "no-such-folder/some.dat", folder / "a-file/some.dat",
                                              std::filesystem::path()}) {
        std::string why;
        EXPECT_FALSE(SavedTextFile::WriteText(path, "text\t", &why)) << path;
        EXPECT_FALSE(why.empty()) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
    EXPECT_EQ(ReadBytes(folder / "a-file"), (std::vector<uint8_t>{1, 2, 3}));
    // PathIn with an empty folder yields the empty path, which WriteText refuses above.
    EXPECT_TRUE(SavedTextFile::PathIn({}, "options.dat").empty());
    EXPECT_EQ(SavedTextFile::PathIn(folder.Path(), "options.dat"), folder / "options.dat");
}

TEST(SavedTextFile, AWriteThatFailsKeepsTheOldFileWholeAndLeavesNothingBehind)
{
    TempFolder folder;
    std::filesystem::path path = folder / "table.dat";
    ASSERT_TRUE(SavedTextFile::WriteText(path, "the old text\t"));
    std::vector<uint8_t> before = ReadBytes(path);
    {
        // While full lives, WriteText must fail, and its reason must name the file.
        NoRoomToWrite full;
        std::string why;
        EXPECT_FALSE(SavedTextFile::WriteText(path, "a new and longer text\t", &why));
        EXPECT_NE(why.find("table.dat"), std::string::npos) << why;
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(SavedTextFile::ReadText(path, SavedTextFile::AnyLength), std::optional<std::string>("the old text\t"));
    // Any entry other than table.dat counts as a leftover of the failed write.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files += entry.path() == path ? 0 : 1;
    EXPECT_EQ(files, 0u) << "a temporary file was left in the folder";
}
