/*
 * Checks Crc32Bzip2 against its catalogue check value, against empty input, and against a
 * bit-at-a-time reference for every single byte and for all 256 bytes in a row.
 */
#include <gtest/gtest.h>

#include <string>

#include "saves/crc32.h"

using namespace kollo2;

namespace {
// The definition, one bit at a time.
uint32_t BitwiseCrc(const std::string& bytes)
{
    // The register starts as all ones, each byte enters the top eight bits, and the result is
    // inverted.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return ~crc;
}
} // namespace

TEST(Crc32Bzip2, MatchesTheCatalogueCheckValueAndIsZeroForNothing)
{
    EXPECT_EQ(Crc32Bzip2("123456789"), 0xFC891918u);
    // With no bytes the loop never runs, and the all-ones start inverts to zero.
    EXPECT_EQ(Crc32Bzip2(""), 0x00000000u);
}

TEST(Crc32Bzip2, AgreesWithTheBitwiseDefinitionForEveryByteValue)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Crc32Bzip2(one), BitwiseCrc(one)) << "byte " << byte;
        all += one;
    }
    EXPECT_EQ(Crc32Bzip2(all), BitwiseCrc(all));
}
