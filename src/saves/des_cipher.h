#pragma once
// DES (FIPS 46-3) on 8-byte blocks, and CBC chaining over whole blocks. The
// saved files encipher their text with it.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kollo2 {

using DesBlock = std::array<uint8_t, 8>;

class DesCipher {
public:
    // The eight key bytes; the lowest bit of each (the parity bit) is ignored.
    explicit DesCipher(const DesBlock& key);

    // CBC over data whose size is a multiple of 8 (a shorter tail is ignored).
    std::vector<uint8_t> EncryptCbc(std::span<const uint8_t> plain, const DesBlock& iv) const;
    std::vector<uint8_t> DecryptCbc(std::span<const uint8_t> cipher, const DesBlock& iv) const;

private:
    uint64_t Crypt(uint64_t block, bool decrypt) const;

    std::array<uint64_t, 16> subkeys_{}; // 48 bits each
};

} // namespace kollo2
