/*
 * Parses a 16-bit PCM WAV file so the tests can inspect it. The whole file is read into memory,
 * the RIFF/WAVE header is checked, and the chunks are walked in order with little-endian helpers.
 * The result is true only when both a format chunk and a data chunk were found.
 */
#pragma once
// Reads the generated effects back for the tests: the RIFF chunks, format and
// samples of a 16-bit PCM file.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct WavFile {
    int formatTag = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

inline bool ReadWavFile(const std::string& path, WavFile& wav)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields are little-endian, so byte 0 is the lowest.
    auto u32 = [&](std::size_t at) { return std::uint32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24); };
    auto u16 = [&](std::size_t at) { return int(bytes[at] | bytes[at + 1] << 8); };
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return false;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const std::size_t size = u32(at + 4), body = at + 8;
        // A chunk that claims more bytes than the file holds fails the whole read.
        if (body + size > bytes.size())
            return false;
        if (id == "fmt " && size >= 16) {
            wav.formatTag = u16(body);
            wav.channels = u16(body + 2);
            wav.sampleRate = int(u32(body + 4));
            wav.bitsPerSample = u16(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // An odd trailing byte is ignored. Samples are appended to any already in wav, so a
            // reused WavFile accumulates them.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(std::int16_t(u16(body + i)));
            haveData = true;
        }
        // RIFF pads odd-sized chunks to an even length, so one extra byte is skipped; for example,
        // a 5-byte chunk at 12 leads to the next chunk at 26.
        at = body + size + (size & 1);
    }
    return haveFormat && haveData;
}
