/*
 * Parses a RIFF WAVE image in memory. It walks the chunk headers, reads the first "fmt " chunk and
 * notes where the first "data" chunk starts, then checks the format and the declared play length
 * before allocating anything. The sample bytes are copied into a buffer of the declared size, with
 * silence after them when the file ends early. ReadWavFile loads the file, capped at
 * MaxWavFileBytes, and hands its bytes to ReadWav.
 */
#include "audio/wav_reader.h"

#include <algorithm>

#include "platform/data_file.h"

namespace kollo2 {

namespace {
// Little-endian; callers make sure the bytes at at and at+1 exist.
uint16_t Read16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

uint32_t Read32(std::span<const uint8_t> b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// The caller must have four bytes from at onward.
bool IsId(std::span<const uint8_t> b, size_t at, const char* id)
{
    return b[at] == id[0] && b[at + 1] == id[1] && b[at + 2] == id[2] && b[at + 3] == id[3];
}

bool ReadFormat(std::span<const uint8_t> chunk, PcmFormat& format, std::string& error)
{
    if (chunk.size() < 16) {
        error = "\"fmt \" chunk shorter than 16 bytes";
        return false;
    }
    format.tag = Read16(chunk, 0);
    format.channels = Read16(chunk, 2);
    format.sampleRate = Read32(chunk, 4);
    format.bytesPerSecond = Read32(chunk, 8);
    format.blockAlign = Read16(chunk, 12);
    format.bitsPerSample = Read16(chunk, 14);
    // Only formats other than plain PCM carry a count of extra bytes.
    if (format.tag != PcmFormat::PcmTag && chunk.size() >= 18) {
        format.extraBytes = Read16(chunk, 16);
        if (18u + format.extraBytes > chunk.size()) {
            error = "\"fmt \" chunk shorter than its extra format bytes";
            return false;
        }
        if (format.tag == PcmFormat::ExtensibleTag && format.extraBytes >= 22)
            format.subFormatTag = Read16(chunk, 24);
    }
    return true;
}

bool CheckFormat(const PcmFormat& format, std::string& error)
{
    // The first failing test sets the message. Success is an empty error, which holds because
    // ReadWav clears it first.
    if (!format.IsPcm())
        error = "format tag " + std::to_string(format.tag) + " is not PCM";
    else if (format.channels != 1 && format.channels != 2)
        error = std::to_string(format.channels) + " channels (only 1 or 2 are played)";
    else if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        error = std::to_string(format.bitsPerSample) + " bits per sample (only 8 or 16 are played)";
    else if (format.sampleRate < 1000 || format.sampleRate > 192000)
        error = "sample rate " + std::to_string(format.sampleRate) + " out of range";
    else if (format.blockAlign != format.FrameBytes())
        error = "block align " + std::to_string(format.blockAlign) + " does not match the format";
    return error.empty();
}
} // namespace

double WavSound::DurationSeconds() const
{
    if (format.FrameBytes() == 0 || format.sampleRate == 0)
        return 0.0;
    // Integer division drops a partial last frame: 44101 bytes of mono 16-bit (2-byte frames) make
    // 22050 frames, and at 22050 Hz that is 1.0 second.
    return double(data.size() / format.FrameBytes()) / format.sampleRate;
}

bool ReadWav(std::span<const uint8_t> file, WavSound& sound, std::string& error)
{
    error.clear();
    if (file.size() < 12 || !IsId(file, 0, "RIFF") || !IsId(file, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    bool haveData = false;
    size_t dataOffset = 0;
    uint32_t declaredData = 0;
    // Chunk sizes come from the file: compute in 64 bits and clamp every slice
    // to what is really there.
    uint64_t at = 12;
    // A chunk is taken only when its whole 8-byte header is present. Scanning ends once both
    // chunks are found, and a second "fmt " or "data" chunk before that is skipped.
    while (at + 8 <= file.size() && !(haveFormat && haveData)) {
        uint32_t size = Read32(file, size_t(at) + 4);
        size_t payload = size_t(at) + 8;
        // Since at + 8 <= file.size(), payload never passes the end, so this subtraction cannot
        // wrap.
        size_t available = size_t(std::min<uint64_t>(size, file.size() - payload));
        if (IsId(file, size_t(at), "fmt ") && !haveFormat) {
            if (!ReadFormat(file.subspan(payload, available), sound.format, error))
                return false;
            haveFormat = true;
        } else if (IsId(file, size_t(at), "data") && !haveData) {
            dataOffset = payload;
            declaredData = size;
            haveData = true;
        }
        // Odd sizes carry a pad byte: a 5-byte chunk at 12 puts the next header at 12 + 8 + 5 + 1
        // = 26. In 64 bits a huge size ends the loop instead of wrapping back into the file.
        at = uint64_t(payload) + size + (size & 1u);
    }
    if (!haveFormat) {
        error = "no \"fmt \" chunk";
        return false;
    }
    if (!haveData) {
        error = "no \"data\" chunk";
        return false;
    }
    if (!CheckFormat(sound.format, error))
        return false;
    // FrameBytes is nonzero here, since the check allowed only 1 or 2 channels of 8 or 16 bits.
    // The declared size is judged before allocation: at most 30 s of 44100 Hz stereo 16-bit, about
    // 5.3 million bytes.
    double seconds = double(declaredData / sound.format.FrameBytes()) / sound.format.sampleRate;
    if (seconds > MaxWavSeconds) {
        error = "\"data\" chunk of " + std::to_string(declaredData) + " bytes is longer than " +
                std::to_string(int(MaxWavSeconds)) + " seconds";
        return false;
    }
    // dataOffset is at most file.size(), so the copy only takes bytes that are there.
    sound.storedBytes = std::min<size_t>(declaredData, file.size() - dataOffset);
    // 8-bit WAV samples are unsigned, so their silence is the midpoint 128.
    uint8_t silence = sound.format.bitsPerSample == 8 ? 128 : 0;
    sound.data.assign(declaredData, silence);
    std::copy_n(file.begin() + long(dataOffset), sound.storedBytes, sound.data.begin());
    return true;
}

bool ReadWavFile(const std::string& path, WavSound& sound, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (!ReadDataFile(path, MaxWavFileBytes, bytes, error))
        return false;
    return ReadWav(bytes, sound, error);
}

} // namespace kollo2
