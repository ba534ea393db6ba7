/*
 * Recognises a MIDI file by its "MThd" header or a ".mid" name, then prints the summary the game's
 * reader builds: format, declared tracks, division, duration and each instrument by channel and
 * program. The bytes are read first and parsed second. If either step fails, the reader's message
 * goes to err and 1 is returned.
 */
#include <iomanip>

#include "audio/midi_file.h"
#include "inspector.h"

using namespace kollo2;

namespace {
bool AcceptsMidi(const std::string& path, const std::vector<uint8_t>& head)
{
    // The header is compared as four bytes against the characters of "MThd", and only when at
    // least four bytes were read, so a short file falls back to the extension test.
    bool header = head.size() >= 4 && std::equal(head.begin(), head.begin() + 4, "MThd");
    return header || HasExtension(path, ".mid");
}

int InspectMidi(const std::string& path, std::ostream& out, std::ostream& err)
{
    std::vector<uint8_t> bytes;
    MidiSummary summary;
    std::string error;
    if (!ReadMidiFileBytes(path, bytes, error) || !ReadMidi(bytes, summary, error)) {
        err << path << ": " << error << "\n";
        return 1;
    }
    // A division with its top bit set (0x8000) is labelled SMPTE; any other value is ticks per
    // quarter note, so 480 prints "480 ticks a quarter note".
    out << "format:       " << summary.format << "\n"
        << "tracks:       " << summary.declaredTracks << "\n"
        << "division:     " << summary.division
        << (summary.division & 0x8000 ? " (SMPTE)" : " ticks a quarter note") << "\n"
        << "duration:     " << std::fixed << std::setprecision(3) << summary.durationSeconds << " s\n"
        << "instruments:  " << summary.instruments.size() << (summary.usesDrums ? " and the drum kit" : "")
        << "\n";
    // Channel and program are stored from zero and printed from one, so channel 9 and program 0
    // show as "channel 10: program 1".
    for (const MidiSummary::Instrument& instrument : summary.instruments)
        out << "  channel " << std::setw(2) << instrument.channel + 1 << ": program " << std::setw(3)
            << instrument.program + 1 << " (" << GeneralMidiFamily(instrument.program) << ")\n";
    return 0;
}

// Priority 10 puts this ahead of lower-priority inspectors when more than one accepts a file.
InspectorRegistration midi{{"midi", 10, AcceptsMidi, InspectMidi}};
} // namespace
