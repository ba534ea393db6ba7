#pragma once
// The compressed X file forms ("tzip", "bzip"): deflate blocks of up to 32 KB,
// each primed with the output of the block before it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kollo2 {

// body: everything after the 16-byte file header. False with a message when
// the blocks are damaged.
bool InflateMsZip(const uint8_t* body, size_t size, std::vector<uint8_t>& out, std::string& error);

} // namespace kollo2
