/*
 * Implements DES in CBC mode on 8-byte blocks read big-endian into 64-bit words. The constructor
 * derives all 16 round subkeys once, and Crypt runs the 16 rounds in either direction by choosing
 * the subkey order. EncryptCbc and DecryptCbc chain blocks through the previous ciphertext block,
 * starting from the IV. Any bytes after the last whole 8-byte block are left out of the result, so
 * the output length is the input length rounded down to a multiple of 8.
 */
#include "saves/des_cipher.h"

namespace kollo2 {

namespace {
// The standard's tables, bit positions counted from 1 at the most significant bit.
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr uint8_t kFinalPermutation[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

constexpr uint8_t kExpansion[48] = {
    32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr uint8_t kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr uint8_t kKeyChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr uint8_t kKeyChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10,
    23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7,
     0,  15, 7,  4, 14, 2,  13, 1,  10, 6,  12, 11, 9,  5,  3, 8,
     4,  1,  14, 8, 13, 6,  2,  11, 15, 12, 9,  7,  3,  10, 5, 0,
     15, 12, 8,  2, 4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6, 13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7, 2,  13, 12, 0, 5,  10,
     3,  13, 4,  7,  15, 2,  8,  14, 12, 0, 1,  10, 6,  9, 11, 5,
     0,  14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,  9,  3, 2,  15,
     13, 8,  10, 1,  3,  15, 4,  2,  11, 6, 7,  12, 0,  5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,
     13, 7,  0,  9,  3, 4,  6,  10, 2,  8,  5,  14, 12, 11, 15, 1,
     13, 6,  4,  9,  8, 15, 3,  0,  11, 1,  2,  12, 5,  10, 14, 7,
     1,  10, 13, 0,  6, 9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3, 0,  6,  9,  10, 1,  2, 8, 5,  11, 12, 4,  15,
     13, 8,  11, 5, 6,  15, 0,  3,  4,  7, 2, 12, 1,  10, 14, 9,
     10, 6,  9,  0, 12, 11, 7,  13, 15, 1, 3, 14, 5,  2,  8,  4,
     3,  15, 0,  6, 10, 1,  13, 8,  9,  4, 5, 11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0, 14, 9,
     14, 11, 2,  12, 4,  7,  13, 1,  5,  0,  15, 10, 3,  9, 8,  6,
     4,  2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,  6,  3, 0,  14,
     11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4, 5,  3},
    {12, 1,  10, 15, 9, 2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11,
     10, 15, 4,  2,  7, 12, 9,  5,  6,  1,  13, 14, 0,  11, 3,  8,
     9,  14, 15, 5,  2, 8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6,
     4,  3,  2,  12, 9, 5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0, 8,  13, 3,  12, 9, 7,  5,  10, 6, 1,
     13, 0,  11, 7,  4,  9, 1,  10, 14, 3,  5, 12, 2,  15, 8, 6,
     1,  4,  11, 13, 12, 3, 7,  14, 10, 15, 6, 8,  0,  5,  9, 2,
     6,  11, 13, 8,  1,  4, 10, 7,  9,  5,  0, 15, 14, 2,  3, 12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,
     1,  15, 13, 8, 10, 3,  7,  4,  12, 5,  6,  11, 0,  14, 9,  2,
     7,  11, 4,  1, 9,  12, 14, 2,  0,  6,  10, 13, 15, 3,  5,  8,
     2,  1,  14, 7, 4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11}};

// Picks input bits (of an inWidth-bit value) in table order into a new value.
template <size_t N>
uint64_t Permute(uint64_t in, int inWidth, const uint8_t (&table)[N])
{
    uint64_t out = 0;
    for (uint8_t position : table)
        out = (out << 1) | ((in >> (inWidth - position)) & 1);
    return out;
}

uint32_t RotateLeft28(uint32_t half, int count)
{
    // Only shifts of 1 or 2 are used; the mask trims the bits shifted past bit 27. For example,
    // 0x8000000 rotated by 1 gives 0x0000001.
    return ((half << count) | (half >> (28 - count))) & 0x0FFFFFFF;
}

uint32_t RoundFunction(uint32_t right, uint64_t subkey)
{
    // The expansion widens the 32-bit half to 48 bits so it can be XORed with the 48-bit subkey.
    uint64_t mixed = Permute(right, 32, kExpansion) ^ subkey;
    uint32_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
        // The first box takes bits 47 to 42, and each box after it takes the next six bits down.
        unsigned six = static_cast<unsigned>(mixed >> (42 - 6 * box)) & 0x3F;
        // The outer two bits pick the row and the middle four the column. For example, six =
        // 0b100101 gives row 3 and column 2, which is entry 50.
        unsigned row = ((six & 0x20) >> 4) | (six & 1);
        unsigned column = (six >> 1) & 0x0F;
        substituted = (substituted << 4) | kSBoxes[box][row * 16 + column];
    }
    return static_cast<uint32_t>(Permute(substituted, 32, kRoundPermutation));
}

uint64_t ToWord(const uint8_t* bytes)
{
    // The first byte becomes the most significant, and ToBlock below reverses this exactly.
    uint64_t word = 0;
    for (int i = 0; i < 8; ++i)
        word = (word << 8) | bytes[i];
    return word;
}

DesBlock ToBlock(uint64_t word)
{
    DesBlock block;
    for (int i = 7; i >= 0; --i, word >>= 8)
        block[i] = static_cast<uint8_t>(word);
    return block;
}
} // namespace

DesCipher::DesCipher(const DesBlock& key)
{
    // The key choice leaves 56 bits, which are split into two 28-bit halves.
    uint64_t chosen = Permute(ToWord(key.data()), 64, kKeyChoice1);
    uint32_t left = static_cast<uint32_t>(chosen >> 28) & 0x0FFFFFFF;
    uint32_t right = static_cast<uint32_t>(chosen) & 0x0FFFFFFF;
    for (int round = 0; round < 16; ++round) {
        // Rotations accumulate from round to round, so round 3 sees a total shift of 4.
        left = RotateLeft28(left, kKeyShifts[round]);
        right = RotateLeft28(right, kKeyShifts[round]);
        // The second choice reduces the 56 rotated bits to each round's 48-bit subkey.
        subkeys_[round] = Permute((uint64_t(left) << 28) | right, 56, kKeyChoice2);
    }
}

uint64_t DesCipher::Crypt(uint64_t block, bool decrypt) const
{
    uint64_t permuted = Permute(block, 64, kInitialPermutation);
    uint32_t left = static_cast<uint32_t>(permuted >> 32);
    uint32_t right = static_cast<uint32_t>(permuted);
    for (int round = 0; round < 16; ++round) {
        // Decryption is the same network with the subkeys taken in reverse order.
        uint64_t subkey = subkeys_[decrypt ? 15 - round : round];
        uint32_t next = left ^ RoundFunction(right, subkey);
        left = right;
        right = next;
    }
    // The last round's halves go out swapped.
    return Permute((uint64_t(right) << 32) | left, 64, kFinalPermutation);
}

std::vector<uint8_t> DesCipher::EncryptCbc(std::span<const uint8_t> plain, const DesBlock& iv) const
{
    std::vector<uint8_t> out;
    // The capacity is rounded down to whole blocks. For example, 20 input bytes give 16 output
    // bytes.
    out.reserve(plain.size() - plain.size() % 8);
    uint64_t previous = ToWord(iv.data());
    for (size_t at = 0; at + 8 <= plain.size(); at += 8) {
        // Each plaintext block is XORed with the previous ciphertext block, or with the IV for the
        // first, before encryption.
        previous = Crypt(ToWord(&plain[at]) ^ previous, false);
        DesBlock block = ToBlock(previous);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

std::vector<uint8_t> DesCipher::DecryptCbc(std::span<const uint8_t> cipher, const DesBlock& iv) const
{
    std::vector<uint8_t> out;
    out.reserve(cipher.size() - cipher.size() % 8);
    uint64_t previous = ToWord(iv.data());
    for (size_t at = 0; at + 8 <= cipher.size(); at += 8) {
        uint64_t block = ToWord(&cipher[at]);
        DesBlock plain = ToBlock(Crypt(block, true) ^ previous);
        out.insert(out.end(), plain.begin(), plain.end());
        // The chain carries the received ciphertext block, not the decrypted one, so each block
        // needs only its predecessor.
        previous = block;
    }
    return out;
}

} // namespace kollo2
