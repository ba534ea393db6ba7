#pragma once
// kollo2-inspect prints what the game's own readers make of a file. Each kind
// of file registers one inspector from its own source file:
//
//   static InspectorRegistration wav{{"wav", 10, AcceptsWav, InspectWav}};
//
// The inspector with the highest priority whose Accepts says yes handles the file.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct Inspector {
    const char* kind;
    int priority;
    // path as given on the command line; head = up to the first 64 bytes.
    bool (*accepts)(const std::string& path, const std::vector<uint8_t>& head);
    // Prints to out; on a reader error prints the reader's message to err and
    // returns non-zero.
    int (*inspect)(const std::string& path, std::ostream& out, std::ostream& err);
};

void RegisterInspector(const Inspector& inspector);
const std::vector<Inspector>& Inspectors();

struct InspectorRegistration {
    explicit InspectorRegistration(const Inspector& inspector) { RegisterInspector(inspector); }
};

bool HasExtension(const std::string& path, const char* extension); // case-insensitive, ".wav"
std::string FileName(const std::string& path);
