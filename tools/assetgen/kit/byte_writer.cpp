/*
 * Saves the collected bytes to a file, creating its parent folders first, and throws
 * std::runtime_error when the stream reports a failure.
 */
#include "kit/byte_writer.h"

#include <fstream>
#include <stdexcept>


void ByteWriter::Save(const std::filesystem::path& file) const
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}
