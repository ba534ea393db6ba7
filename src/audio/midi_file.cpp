/*
 * Checks a Standard MIDI File from its bytes and summarises it. ReadMidi validates the header
 * chunk, walks the chunks and hands each track payload to a TrackReader. The reader decodes events
 * one by one, recording program changes and drum notes in the summary and tempo changes in a tempo
 * map shared by all tracks. TicksToSeconds turns the largest tick reached by any track into a
 * duration, using that map and the header's division. Any decoding error stops the read and leaves
 * a message naming the byte offset within the track.
 */
#include "audio/midi_file.h"

#include <algorithm>
#include <map>

#include "platform/data_file.h"

namespace kollo2 {

namespace {
// Reads big-endian, as MIDI stores its numbers: the bytes 0x01 0xE0 read with bytes 2 give 480;
// the caller keeps at + bytes inside the span.
uint32_t ReadBig(std::span<const uint8_t> b, size_t at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | b[at + size_t(i)];
    return value;
}

// Compares exactly four bytes; callers have already checked that those bytes exist.
bool IsId(std::span<const uint8_t> b, size_t at, const char* id) { return std::equal(id, id + 4, b.begin() + long(at)); }

// Walks one track's events, collecting tempo changes (by tick) and instruments.
class TrackReader {
public:
    TrackReader(std::span<const uint8_t> track, MidiSummary& summary, std::map<uint64_t, uint32_t>& tempos)
        : track_(track), summary_(summary), tempos_(tempos)
    {
    }

    bool Read(uint64_t& endTick, std::string& error)
    {
        uint64_t tick = 0;
        uint8_t status = 0;
        // status outlives each event for running status: a data byte where a status should be
        // reuses the last channel status, e.g. note-ons after a 0x90 written as just key and
        // velocity.
        while (at_ < track_.size()) {
            uint32_t delta = 0;
            if (!ReadVariable(delta))
                return Fail(error, "bad delta time");
            tick += delta;
            if (at_ >= track_.size())
                return Fail(error, "event cut short");
            if (track_[at_] & 0x80)
                status = track_[at_++];
            else if (status == 0)
                return Fail(error, "data byte without a running status");
            if (status == 0xff) {
                if (!ReadMeta(tick, endTick, error))
                    return false;
                // The end-of-track marker stops the walk, so any bytes after it in the chunk are
                // ignored.
                if (ended_)
                    return true;
                status = 0; // meta and system exclusive events cancel the running status
            } else if (status == 0xf0 || status == 0xf7) {
                uint32_t length = 0;
                if (!ReadVariable(length) || length > track_.size() - at_)
                    return Fail(error, "system exclusive event cut short");
                at_ += length;
                status = 0;
            } else if (status >= 0xf0) {
                return Fail(error, "system message inside a track");
            } else if (!ReadChannelEvent(status)) {
                return Fail(error, "channel event cut short");
            }
            // All tracks share endTick, so the duration comes from the longest track.
            endTick = std::max(endTick, tick);
        }
        return true; // a track without an end marker still plays
    }

private:
    bool Fail(std::string& error, const char* what)
    {
        error = std::string(what) + " at byte " + std::to_string(at_) + " of a track";
        return false;
    }

    // Reads up to four bytes of seven bits each, where a set high bit means more bytes follow:
    // 0x81 0x00 gives 128. A fifth continuation byte or running out of data fails.
    bool ReadVariable(uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_ >= track_.size())
                return false;
            uint8_t byte = track_[at_++];
            value = value << 7 | (byte & 0x7fu);
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }

    bool ReadMeta(uint64_t tick, uint64_t& endTick, std::string& error)
    {
        if (at_ >= track_.size())
            return Fail(error, "meta event cut short");
        uint8_t type = track_[at_++];
        uint32_t length = 0;
        if (!ReadVariable(length) || length > track_.size() - at_)
            return Fail(error, "meta event cut short");
        // Tempo is microseconds per quarter note in three bytes; a later tempo at the same tick,
        // from any track, replaces the earlier one.
        if (type == 0x51 && length == 3)
            tempos_[tick] = ReadBig(track_, at_, 3);
        if (type == 0x2f) {
            ended_ = true;
            endTick = std::max(endTick, tick);
        }
        at_ += length;
        return true;
    }

    bool ReadChannelEvent(uint8_t status)
    {
        int kind = status >> 4;
        int channel = status & 0x0f;
        // Program change (0xC) and channel pressure (0xD) carry one data byte, every other channel
        // message two.
        size_t length = (kind == 0xc || kind == 0xd) ? 1 : 2;
        if (length > track_.size() - at_)
            return false;
        if (kind == 0xc) {
            MidiSummary::Instrument instrument{channel, track_[at_] & 0x7f};
            if (std::find(summary_.instruments.begin(), summary_.instruments.end(), instrument) ==
                summary_.instruments.end())
                summary_.instruments.push_back(instrument);
        }
        // Only note-on counts here; channel index 9 is the tenth channel, the General MIDI drum
        // kit.
        if (kind == 0x9 && channel == 9)
            summary_.usesDrums = true;
        at_ += length;
        return true;
    }

    std::span<const uint8_t> track_;
    MidiSummary& summary_;
    std::map<uint64_t, uint32_t>& tempos_;
    size_t at_ = 0;
    bool ended_ = false;
};

double TicksToSeconds(uint64_t endTick, int division, const std::map<uint64_t, uint32_t>& tempos)
{
    // Timecode division: the high byte is minus the frames per second and the low byte the ticks
    // per frame. For example, 0xE728 gives 25 frames of 40 ticks, which is 1000 ticks per second.
    if (division & 0x8000) {
        int framesPerSecond = -static_cast<int8_t>(division >> 8);
        int ticksPerFrame = division & 0xff;
        return framesPerSecond > 0 && ticksPerFrame > 0 ? double(endTick) / (framesPerSecond * ticksPerFrame) : 0.0;
    }
    if (division == 0)
        return 0.0;
    double seconds = 0.0;
    uint64_t tick = 0;
    uint32_t tempo = 500000; // microseconds per quarter note until told otherwise
    // Times each stretch between tempo changes at the tempo in force. For example, division 480,
    // no changes and endTick 960 give 960 x 500000 / 480 / 1e6 = 1 second. Changes at or after the
    // end tick play no part.
    for (const auto& [changeTick, newTempo] : tempos) {
        if (changeTick >= endTick)
            break;
        seconds += double(changeTick - tick) * tempo / division / 1e6;
        tick = changeTick;
        tempo = newTempo;
    }
    return seconds + double(endTick - tick) * tempo / division / 1e6;
}
} // namespace

bool ReadMidi(std::span<const uint8_t> file, MidiSummary& summary, std::string& error)
{
    summary = MidiSummary{};
    error.clear();
    // The header chunk's length must be at least 6 to hold format, track count and division; a
    // longer header is stepped over by its length.
    if (file.size() < 14 || !IsId(file, 0, "MThd") || ReadBig(file, 4, 4) < 6) {
        error = "not a Standard MIDI File";
        return false;
    }
    summary.format = int(ReadBig(file, 8, 2));
    summary.declaredTracks = int(ReadBig(file, 10, 2));
    summary.division = int(ReadBig(file, 12, 2));
    if (summary.format > 2) {
        error = "unknown MIDI file format " + std::to_string(summary.format);
        return false;
    }
    std::map<uint64_t, uint32_t> tempos;
    uint64_t endTick = 0;
    int tracksFound = 0;
    uint64_t at = 8 + uint64_t(ReadBig(file, 4, 4));
    // Chunks of other types are skipped without being counted, and reading stops once the declared
    // number of tracks is found, so later chunks are not examined.
    while (at + 8 <= file.size() && tracksFound < summary.declaredTracks) {
        uint32_t length = ReadBig(file, size_t(at) + 4, 4);
        size_t payload = size_t(at) + 8;
        // Compares the length with the bytes remaining instead of adding it to payload, so a huge
        // length cannot wrap the offset.
        if (length > file.size() - payload) {
            error = "track chunk runs past the end of the file";
            return false;
        }
        if (IsId(file, size_t(at), "MTrk")) {
            TrackReader reader(file.subspan(payload, length), summary, tempos);
            if (!reader.Read(endTick, error))
                return false;
            ++tracksFound;
        }
        at = uint64_t(payload) + length;
    }
    if (tracksFound < summary.declaredTracks) {
        error = "the header announces " + std::to_string(summary.declaredTracks) + " tracks, the file holds " +
                std::to_string(tracksFound);
        return false;
    }
    summary.durationSeconds = TicksToSeconds(endTick, summary.division, tempos);
    return true;
}

bool ReadMidiFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    return ReadDataFile(path, MaxMidiFileBytes, bytes, error);
}

const char* GeneralMidiFamily(int program)
{
    static const char* const families[16] = {
        "Piano", "Chromatic Percussion", "Organ", "Guitar", "Bass", "Strings", "Ensemble", "Brass",
        "Reed", "Pipe", "Synth Lead", "Synth Pad", "Synth Effects", "Ethnic", "Percussive", "Sound Effects",
    };
    // Eight programs per family: program 33 falls in family 4, Bass; values out of range clamp to
    // the first or last family.
    return families[std::clamp(program, 0, 127) / 8];
}

} // namespace kollo2
