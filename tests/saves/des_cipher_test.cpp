// DES and CBC against published test vectors.
#include <gtest/gtest.h>

#include <string>

#include "saves/des_cipher.h"

using namespace kollo2;

namespace {
std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

DesBlock BlockFromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes = FromHex(hex);
    DesBlock block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

struct BlockVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

class DesBlockVectors : public testing::TestWithParam<BlockVector> {};
} // namespace

TEST_P(DesBlockVectors, EncryptsAndDecryptsOneBlock)
{
    // One block chained from a zero start is the block cipher itself.
    const BlockVector& v = GetParam();
    DesCipher des(BlockFromHex(v.key));
    EXPECT_EQ(des.EncryptCbc(FromHex(v.plain), DesBlock{}), FromHex(v.cipher));
    EXPECT_EQ(des.DecryptCbc(FromHex(v.cipher), DesBlock{}), FromHex(v.plain));
}

INSTANTIATE_TEST_SUITE_P(
    Published, DesBlockVectors,
    testing::Values(BlockVector{"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
                    BlockVector{"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
                    // Parity bits are ignored: this key differs from the first only in them.
                    BlockVector{"123456789ABCDEF0", "0123456789ABCDEF", "85E813540F0AB405"},
                    // Weak-key vector from the validation suite: all-zero key and text.
                    BlockVector{"0101010101010101", "0000000000000000", "8CA64DE9C1B123A7"}));

TEST(DesCipher, CbcMatchesTheChainedExampleOfTheModesStandard)
{
    // "Now is the time for all " under key 0123456789ABCDEF with IV 1234567890ABCDEF.
    DesCipher des(BlockFromHex("0123456789ABCDEF"));
    std::string text = "Now is the time for all ";
    std::vector<uint8_t> plain(text.begin(), text.end());
    std::vector<uint8_t> cipher = FromHex("E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6");
    DesBlock iv = BlockFromHex("1234567890ABCDEF");

    EXPECT_EQ(des.EncryptCbc(plain, iv), cipher);
    EXPECT_EQ(des.DecryptCbc(cipher, iv), plain);
}
