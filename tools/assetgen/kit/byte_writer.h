/*
 * Builds a binary file in memory as a growing byte vector. The appending calls copy each value's
 * bytes onto the end exactly as they sit in memory, and the Patch calls overwrite bytes already
 * written. The usual order is to append a placeholder, remember Size() as its position, write the
 * data it should point to, then patch the placeholder with the later Size(). Every Patch position
 * must lie inside the bytes already written.
 */
#pragma once
// Little-endian binary output with places to fill in later (offsets that are
// known only once the data they point to has been written).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class ByteWriter {
public:
    int Size() const { return static_cast<int>(bytes_.size()); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    void Int(std::int32_t v) { Raw(&v, 4); }
    void Float(float v) { Raw(&v, 4); }
    void Short(std::int16_t v) { Raw(&v, 2); }
    void UShort(std::uint16_t v) { Raw(&v, 2); }
    void Byte(std::uint8_t v) { bytes_.push_back(v); }
    void Zeros(int count) { bytes_.insert(bytes_.end(), static_cast<size_t>(count), 0); }
    // A four-character file tag such as "IDST" (no terminating NUL).
    void Tag(const char* tag)
    {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(tag[i]));
    }
    // A fixed-size, NUL-padded text field.
    void Chars(const std::string& text, int size)
    {
        // Writes exactly size bytes and at most size - 1 of text, so a field with size above zero
        // always ends in NUL: Chars("abcdef", 4) gives a b c 0.
        for (int i = 0; i < size; ++i)
            Byte(i < static_cast<int>(text.size()) && i < size - 1 ? static_cast<std::uint8_t>(text[i]) : 0);
    }
    void Align(int boundary)
    {
        // Pads with zeros up to the next multiple, so at size 10, Align(4) adds two bytes.
        while (bytes_.size() % boundary)
            bytes_.push_back(0);
    }
    void PatchChars(int at, const std::string& text, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes_[at + i] = i < static_cast<int>(text.size()) && i < size - 1 ? static_cast<std::uint8_t>(text[i]) : 0;
    }
    void PatchInt(int at, std::int32_t v) { std::memcpy(&bytes_[at], &v, 4); }
    void PatchUShort(int at, std::uint16_t v) { std::memcpy(&bytes_[at], &v, 2); }
    void PatchFloat(int at, float v) { std::memcpy(&bytes_[at], &v, 4); }
    void Append(const ByteWriter& other) { bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end()); }

    void Save(const std::filesystem::path& file) const;

private:
    void Raw(const void* data, int size)
    {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    std::vector<std::uint8_t> bytes_;
};
