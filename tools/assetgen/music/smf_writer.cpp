/*
 * Stores MIDI channel messages and meta events as raw bytes with absolute ticks, then WriteSmf
 * turns a list of tracks into a format-1 file. For each track it sorts the events, adds an
 * optional name event, converts ticks to variable-length delta times and appends end-of-track.
 * Each track becomes an MTrk chunk after an MThd header. The whole file is built in memory and
 * written at once, and the tracks are taken by value so sorting leaves the caller's lists alone.
 */
#include "smf_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>


namespace {
using Bytes = std::vector<std::uint8_t>;

// Writes the low count bytes, most significant first: 6 with count 4 gives 00 00 00 06.
void PutBigEndian(Bytes& out, std::uint32_t value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Encodes 7 bits per byte, with the high bit set on all but the last byte: 200 becomes 0x81 0x48.
// Five groups cover any 32-bit value.
void PutVariableLength(Bytes& out, std::uint32_t value)
{
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = value & 0x7f;
        value >>= 7;
    } while (value != 0);
    while (n > 1)
        out.push_back(groups[--n] | 0x80);
    out.push_back(groups[0]);
}

Bytes Meta(int type, const Bytes& data)
{
    Bytes out{0xff, std::uint8_t(type)};
    PutVariableLength(out, std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Note-offs (and note-ons of velocity 0) sort first so a repeated key restarts cleanly.
int SortRank(const MidiEvent& e)
{
    const int status = e.bytes[0] & 0xf0;
    // At equal ticks the order is meta events, then program and controller messages, then
    // note-offs, then note-ons, so setup precedes the first notes.
    if (e.bytes[0] == 0xff)
        return 0;
    if (status == 0x80 || (status == 0x90 && e.bytes[2] == 0))
        return 2;
    if (status == 0x90)
        return 3;
    return 1;
}

std::uint8_t Clamp7(int v) { return std::uint8_t(std::clamp(v, 0, 127)); }
} // namespace

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity)
{
    // Keys out of range and zero-length notes are dropped, not clamped. Velocity is raised to at
    // least 1 because a note-on with velocity 0 would act as a note-off.
    if (key < 0 || key > 127 || length == 0)
        return;
    events.push_back({tick, {std::uint8_t(0x90 | channel), Clamp7(key), Clamp7(std::max(1, velocity))}});
    events.push_back({tick + length, {std::uint8_t(0x80 | channel), Clamp7(key), 64}});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program)
{
    events.push_back({tick, {std::uint8_t(0xc0 | channel), Clamp7(program)}});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value)
{
    events.push_back({tick, {std::uint8_t(0xb0 | channel), Clamp7(controller), Clamp7(value)}});
}

void MidiTrack::Tempo(std::uint32_t tick, double beatsPerMinute)
{
    Bytes data;
    // Tempo is stored as microseconds per quarter note in three bytes: 120 bpm gives 500000.
    PutBigEndian(data, std::uint32_t(std::lround(60000000.0 / beatsPerMinute)), 3);
    events.push_back({tick, Meta(0x51, data)});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int beatsPerBar, int beatUnit)
{
    // The denominator is stored as a power of two (4 → 2), followed by 24 MIDI clocks per click
    // and 8 thirty-seconds per quarter.
    const std::uint8_t power = std::uint8_t(std::log2(beatUnit));
    events.push_back({tick, Meta(0x58, {std::uint8_t(beatsPerBar), power, 24, 8})});
}

void WriteSmf(const std::filesystem::path& path, int ticksPerBeat, std::vector<MidiTrack> tracks)
{
    Bytes file{'M', 'T', 'h', 'd'};
    // Header length 6, format 1, track count, and ticks per quarter note.
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2);
    PutBigEndian(file, std::uint32_t(tracks.size()), 2);
    PutBigEndian(file, std::uint32_t(ticksPerBeat), 2);
    for (MidiTrack& track : tracks) {
        // A stable sort keeps the order in which events were added when tick and rank are equal.
        std::stable_sort(track.events.begin(), track.events.end(), [](const MidiEvent& a, const MidiEvent& b) {
            return a.tick != b.tick ? a.tick < b.tick : SortRank(a) < SortRank(b);
        });
        Bytes body;
        if (!track.name.empty()) {
            PutVariableLength(body, 0);
            const Bytes name = Meta(0x03, Bytes(track.name.begin(), track.name.end()));
            body.insert(body.end(), name.begin(), name.end());
        }
        std::uint32_t now = 0;
        for (const MidiEvent& e : track.events) {
            // Sorting guarantees e.tick ≥ now, so the delta time cannot wrap.
            PutVariableLength(body, e.tick - now);
            now = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        PutVariableLength(body, 0);
        body.insert(body.end(), {0xff, 0x2f, 0x00});
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        // The chunk length is known only after the body is complete, so each body is assembled
        // separately first.
        PutBigEndian(file, std::uint32_t(body.size()), 4);
        file.insert(file.end(), body.begin(), body.end());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    // The stream is checked after the write, so any open or write failure throws.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
