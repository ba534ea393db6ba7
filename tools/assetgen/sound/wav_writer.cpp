/*
 * Writes a 16-bit PCM WAVE file: a 44-byte header followed by the samples, with every field
 * little-endian by way of PutU16 and PutU32. A file that cannot be opened or written throws
 * std::runtime_error.
 */
#include "wav_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>


namespace {
void PutU32(std::ofstream& out, std::uint32_t v)
{
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void PutU16(std::ofstream& out, std::uint16_t v)
{
    const char bytes[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(bytes, 2);
}
} // namespace

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate, int channels)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    const std::uint16_t bitsPerSample = 16;
    const std::uint16_t blockAlign = std::uint16_t(channels * bitsPerSample / 8);
    const std::uint32_t dataBytes = std::uint32_t(samples.size()) * (bitsPerSample / 8);
    out.write("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: the WAVE tag, the 24-byte fmt chunk,
    // and the data chunk with its 8-byte header.
    PutU32(out, 4 + (8 + 16) + (8 + dataBytes));
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, std::uint16_t(channels));
    PutU32(out, std::uint32_t(sampleRate));
    // This is the byte rate: mono at 22050 Hz has a blockAlign of 2 and gives 44100.
    PutU32(out, std::uint32_t(sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, bitsPerSample);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (std::int16_t s : samples)
        PutU16(out, std::uint16_t(s));
    // The stream is checked once after all the writes, because its failure state persists.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
