#pragma once
// Standard MIDI files (format 1): the tracks of a piece as lists of timed
// events, written with delta times and running-status-free event bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct MidiEvent {
    std::uint32_t tick;
    std::vector<std::uint8_t> bytes; // a channel message or a complete meta event (FF type length data)
};

struct MidiTrack {
    std::string name;
    std::vector<MidiEvent> events;

    void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
    void Program(std::uint32_t tick, int channel, int program);
    void Control(std::uint32_t tick, int channel, int controller, int value);
    void Tempo(std::uint32_t tick, double beatsPerMinute);
    void TimeSignature(std::uint32_t tick, int beatsPerBar, int beatUnit);
};

// Events of a track are sorted by tick (note-offs before note-ons at the same
// tick) before they are written.
void WriteSmf(const std::filesystem::path& path, int ticksPerBeat, std::vector<MidiTrack> tracks);
