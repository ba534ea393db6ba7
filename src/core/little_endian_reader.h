#pragma once
// Reads little-endian fields from a file held in memory. A read past the end
// gives zeros and marks the reader overrun, so that a parser can read a whole
// header and check once that the file held it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace kollo2 {

class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint8_t U8() { return uint8_t(Field(1)); }
    uint16_t U16() { return uint16_t(Field(2)); }
    uint32_t U32() { return uint32_t(Field(4)); }
    int32_t I32() { return int32_t(U32()); }
    // The next count bytes, or an empty span (and overrun) when the file ends first.
    std::span<const uint8_t> Take(size_t count)
    {
        if (count > Remaining()) {
            overrun_ = true;
            at_ = bytes_.size();
            return {};
        }
        at_ += count;
        return bytes_.subspan(at_ - count, count);
    }
    void Skip(size_t count) { Take(count); }
    void Seek(size_t at)
    {
        overrun_ = overrun_ || at > bytes_.size();
        at_ = at > bytes_.size() ? bytes_.size() : at;
    }

    size_t Position() const { return at_; }
    size_t Remaining() const { return bytes_.size() - at_; }
    bool Overrun() const { return overrun_; }

private:
    uint64_t Field(size_t size)
    {
        uint64_t value = 0;
        std::span<const uint8_t> field = Take(size);
        for (size_t i = 0; i < field.size(); ++i)
            value |= uint64_t(field[i]) << (8 * i);
        return value;
    }

    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool overrun_ = false;
};

} // namespace kollo2
