/*
 * ReadSmfFile fills an SmfFile in one forward pass over the file's bytes: the 14-byte header, then
 * each track chunk read event by event until its end-of-track meta event, with running status kept
 * per track. Channel messages are appended to messages in file order with absolute ticks, tempo
 * meta events go into tempoAt keyed by tick, and lastTick keeps the greatest tick seen in any
 * track. SecondsAt then turns a tick into seconds from that tempo map and ticksPerBeat, so it
 * needs a successful read with a nonzero ticksPerBeat. A false return can leave smf partly filled.
 */
#pragma once
// Reads what the tests need from a Standard MIDI file: the header, every
// channel message with its absolute tick, and the tempo changes. Returns
// false for anything that does not follow the format.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// One channel message; status keeps the channel in its low nibble, and data2 is 0 for messages
// that carry a single data byte.
struct SmfMessage {
    std::uint32_t tick;
    int status, data1, data2;
};

struct SmfFile {
    // format stays -1 until a header is read; ticksPerBeat is the header's division word taken as
    // it stands.
    int format = -1, trackCount = 0, ticksPerBeat = 0;
    std::vector<SmfMessage> messages;
    std::map<std::uint32_t, std::uint32_t> tempoAt; // tick -> microseconds per beat
    std::uint32_t lastTick = 0;

    // Adds up each tempo segment that ends before tick, starting from the default 500000
    // microseconds per beat; a change exactly at tick is not applied, as it only governs later
    // ticks. Example: 480 ticks per beat and tempo 250000 at tick 480; tick 960 gives
    // 480*500000/1e6/480 = 0.5 plus 480*250000/1e6/480 = 0.25, so 0.75 seconds.
    double SecondsAt(std::uint32_t tick) const
    {
        double seconds = 0;
        std::uint32_t from = 0, tempo = 500000;
        for (const auto& [at, value] : tempoAt) {
            if (at >= tick)
                break;
            seconds += double(at - from) * tempo / 1e6 / ticksPerBeat;
            from = at;
            tempo = value;
        }
        return seconds + double(tick - from) * tempo / 1e6 / ticksPerBeat;
    }
};

inline bool ReadSmfFile(const std::string& path, SmfFile& smf)
{
    std::ifstream in(path, std::ios::binary);
    // The whole file is read into memory; a file that cannot be opened gives an empty buffer,
    // which the header check then rejects.
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    // True when n more bytes lie between the cursor and the end of the buffer.
    auto need = [&](std::size_t n) { return at + n <= b.size(); };
    // Reads n bytes big-endian and advances the cursor; callers check first that the bytes are
    // there.
    auto be = [&](int n) { std::uint32_t v = 0; while (n--) v = v << 8 | b[at++]; return v; };
    // Reads a variable-length number of at most four bytes, seven bits each, with the high bit
    // marking that more follow, never reading past end; e.g. 0x81 0x00 gives 128. False if end
    // comes first or the fourth byte still has its high bit set.
    auto vlq = [&](std::size_t end, std::uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4 && at < end; ++i) {
            const unsigned char c = b[at++];
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80))
                return true;
        }
        return false;
    };
    // The 14 bytes cover the "MThd" tag, the 4-byte length and the three 2-byte fields.
    if (!need(14) || std::string(b.begin(), b.begin() + 4) != "MThd")
        return false;
    at = 4;
    // Only a header length of exactly 6 is accepted.
    if (be(4) != 6)
        return false;
    smf.format = int(be(2));
    smf.trackCount = int(be(2));
    smf.ticksPerBeat = int(be(2));
    // Tracks are read in order up to trackCount; any bytes after the last one are ignored.
    for (int t = 0; t < smf.trackCount; ++t) {
        if (!need(8) || std::string(b.begin() + long(at), b.begin() + long(at) + 4) != "MTrk")
            return false;
        at += 4;
        // end bounds every event read in this track.
        const std::size_t length = be(4), end = at + length;
        if (end > b.size())
            return false;
        // tick and running status start afresh in each track, so ticks are absolute from the
        // track's own start.
        std::uint32_t tick = 0, delta = 0;
        int running = 0;
        bool ended = false;
        while (at < end && !ended) {
            // After its delta an event needs at least one more byte inside the track.
            if (!vlq(end, delta) || at >= end)
                return false;
            tick += delta;
            int status = b[at];
            // A byte with the high bit set is a new status; otherwise it is already the first data
            // byte under running status, which needs an earlier channel message in this track.
            if (status & 0x80)
                ++at;
            else if (running)
                status = running;
            else
                return false;
            if (status == 0xff) {
                std::uint32_t size = 0;
                if (!need(1))
                    return false;
                // Meta event: a type byte, then a length-prefixed body that must fit inside the
                // track.
                const int type = b[at++];
                if (!vlq(end, size) || at + size > end)
                    return false;
                // Set Tempo with a 3-byte big-endian body; a later tempo at the same tick replaces
                // an earlier one.
                if (type == 0x51 && size == 3)
                    smf.tempoAt[tick] = std::uint32_t(b[at] << 16 | b[at + 1] << 8 | b[at + 2]);
                // End of track stops this track's loop even if bytes remain; the cursor is then
                // moved to end.
                ended = type == 0x2f;
                at += size;
            } else if (status == 0xf0 || status == 0xf7) {
                std::uint32_t size = 0;
                if (!vlq(end, size) || at + size > end)
                    return false;
                at += size;
            } else {
                // Channel message, remembered as running status; program change (0xC0) and channel
                // pressure (0xD0) carry one data byte, all others two.
                running = status;
                const int kind = status & 0xf0;
                const int count = kind == 0xc0 || kind == 0xd0 ? 1 : 2;
                if (at + count > end)
                    return false;
                smf.messages.push_back({tick, status, b[at], count == 2 ? b[at + 1] : 0});
                at += count;
            }
            // Meta and sysex events also raise lastTick, so a trailing end-of-track extends it.
            smf.lastTick = std::max(smf.lastTick, tick);
        }
        // A track whose bytes run out before its end-of-track event fails the whole read.
        if (!ended)
            return false;
        at = end;
    }
    return true;
}
