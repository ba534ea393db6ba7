/*
 * Decodes a compressed X file body: a little-endian 32-bit total size, then blocks that each hold
 * two 16-bit little-endian sizes, a two-byte mark and raw deflate data. A single zlib inflater is
 * reset for every block and given up to the last 32 KB of output as its dictionary, so a block can
 * refer back into the data before it. Output is capped both by the announced total and by
 * BinaryDataLimit.
 */
#include "render/xfile_mszip.h"

#include <zlib.h>

#include <algorithm>

#include "platform/data_file.h"

namespace kollo2 {

namespace {
// This is both the most one block may produce and the most history handed to the next block.
constexpr size_t kBlockSize = 32768;

uint16_t Word(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

struct RawInflater {
    z_stream stream{};
    // Negative window bits select raw deflate, with no zlib header or check value; inflateEnd runs
    // only when setup succeeded.
    bool ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
    ~RawInflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
};
} // namespace

bool InflateMsZip(const uint8_t* body, size_t size, std::vector<uint8_t>& out, std::string& error)
{
    out.clear();
    // A 32-bit total size (header included) comes first; the blocks must not
    // produce more than it announces.
    if (size < 4) {
        error = "compressed file too short";
        return false;
    }
    uint32_t total = uint32_t(body[0]) | uint32_t(body[1]) << 8 | uint32_t(body[2]) << 16 | uint32_t(body[3]) << 24;
    // The announced total includes the 16-byte file header, so 1040 allows 1024 bytes of output; a
    // total under 16 allows none.
    size_t limit = total >= 16 ? total - 16 : 0;
    if (limit > BinaryDataLimit) {
        error = "compressed file announces more than " + std::to_string(BinaryDataLimit) + " bytes";
        return false;
    }
    RawInflater inflater;
    if (!inflater.ready) {
        error = "cannot start decompression";
        return false;
    }
    size_t at = 4;
    while (at < size) {
        // Block: uncompressed size, compressed size (with the "CK" mark), "CK", deflate data.
        if (size - at < 6) {
            error = "truncated compressed block";
            return false;
        }
        size_t unpacked = Word(body + at);
        size_t packed = Word(body + at + 2);
        at += 4;
        // The packed size counts the two mark bytes, so it is at least 2 and must fit in what
        // remains of the body.
        if (packed < 2 || packed > size - at || body[at] != 'C' || body[at + 1] != 'K') {
            error = "damaged compressed block";
            return false;
        }
        if (unpacked > kBlockSize || out.size() + unpacked > limit) {
            error = "compressed block larger than announced";
            return false;
        }
        size_t start = out.size();
        out.resize(start + unpacked);
        z_stream& s = inflater.stream;
        inflateReset(&s);
        if (start > 0) {
            size_t history = std::min(start, kBlockSize);
            inflateSetDictionary(&s, out.data() + start - history, static_cast<uInt>(history));
        }
        s.next_in = const_cast<Bytef*>(body + at + 2);
        s.avail_in = static_cast<uInt>(packed - 2);
        s.next_out = out.data() + start;
        s.avail_out = static_cast<uInt>(unpacked);
        int result = inflate(&s, Z_SYNC_FLUSH);
        // Z_BUF_ERROR is let through because inflate can stop with the output exactly full; the
        // real test is that the block produced exactly its announced size.
        if ((result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) || s.avail_out != 0) {
            error = "corrupt compressed data";
            return false;
        }
        at += packed;
    }
    return true;
}

} // namespace kollo2
