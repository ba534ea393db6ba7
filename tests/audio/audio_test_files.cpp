/*
 * Writes test files byte by byte: RIFF/WAVE files in little-endian order and Standard MIDI Files
 * in big-endian order. Riff frames each Chunk after a WAVE id and sizes the whole. FmtPayload and
 * SimpleWav build on Riff for PCM headers. TinyMidi writes one header chunk and one track, and
 * FindSoundFont checks the standard SoundFont paths in order.
 */
#include "audio_test_files.h"

#include <filesystem>

#include "platform/audio_synth.h"

namespace audio_test {

// Low byte first; bits above the lowest 16 are dropped.
void Put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(Bytes& b, uint32_t v)
{
    // Low half first, giving the four bytes of v in little-endian order.
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

namespace {
void PutId(Bytes& b, const std::string& id) { b.insert(b.end(), id.begin(), id.end()); }

void PutBig(Bytes& b, uint32_t v, int bytes)
{
    // Most significant byte first, writing only the lowest `bytes` bytes: PutBig(b, 96, 2) gives
    // 0x00, 0x60.
    for (int i = bytes - 1; i >= 0; --i)
        b.push_back(uint8_t(v >> (8 * i)));
}
} // namespace

Bytes Riff(const std::vector<Chunk>& chunks)
{
    Bytes body;
    PutId(body, "WAVE");
    for (const Chunk& c : chunks) {
        PutId(body, c.id);
        // A declared size replaces the true one only in the header; the payload is still written
        // in full.
        Put32(body, c.declaredSize.value_or(uint32_t(c.payload.size())));
        body.insert(body.end(), c.payload.begin(), c.payload.end());
        // RIFF pads odd-length chunks to an even length, but a chunk with a declared size is left
        // unpadded so its bytes stay exactly as given.
        if (c.payload.size() % 2 == 1 && !c.declaredSize)
            body.push_back(0);
    }
    Bytes file;
    PutId(file, "RIFF");
    // The RIFF size counts everything after it: for one 3-byte data chunk it is 4 (WAVE) + 8
    // (chunk header) + 3 + 1 pad byte = 16.
    Put32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes FmtPayload(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const std::optional<Bytes>& extra)
{
    Bytes b;
    // Bytes per frame: 2 channels of 16 bits give 4, so the byte rate below is 44100 × 4 = 176400
    // at 44100 frames a second.
    uint16_t blockAlign = uint16_t(channels * bits / 8);
    Put16(b, tag);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * blockAlign);
    Put16(b, blockAlign);
    Put16(b, bits);
    if (extra) {
        Put16(b, uint32_t(extra->size()));
        b.insert(b.end(), extra->begin(), extra->end());
    }
    return b;
}

Bytes SimpleWav(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& data)
{
    return Riff({{"fmt ", FmtPayload(1, channels, rate, bits), {}}, {"data", data, {}}});
}

Bytes ConstantPcm16(size_t frames, int16_t value)
{
    Bytes b;
    for (size_t i = 0; i < frames; ++i)
        Put16(b, uint16_t(value));
    return b;
}

Bytes TinyMidi(int quarters, int program, std::optional<uint32_t> tempo)
{
    Bytes track;
    if (tempo) {
        // Tempo meta event: microseconds per quarter note, in three bytes.
        track.insert(track.end(), {0x00, 0xff, 0x51, 0x03});
        PutBig(track, *tempo, 3);
    }
    // Program change on channel 0.
    track.insert(track.end(), {0x00, 0xc0, uint8_t(program)});
    for (int i = 0; i < quarters; ++i) {
        // Note on at once, off 96 ticks (0x60, one byte of delta) later.
        track.insert(track.end(), {0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0});
    }
    // End-of-track meta event, which closes the track.
    track.insert(track.end(), {0x00, 0xff, 0x2f, 0x00});
    Bytes file;
    PutId(file, "MThd");
    // Header length 6, format 0, one track, 96 ticks a quarter note.
    PutBig(file, 6, 4);
    PutBig(file, 0, 2);
    PutBig(file, 1, 2);
    PutBig(file, 96, 2);
    PutId(file, "MTrk");
    PutBig(file, uint32_t(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::string FindSoundFont()
{
    for (const std::string& path : kollo2::StandardSoundFontPaths())
        if (std::filesystem::is_regular_file(path))
            return path;
    return {};
}

} // namespace audio_test
