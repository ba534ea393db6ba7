/*
 * Drives the inspect tool. Each inspector's source file holds a static InspectorRegistration that
 * adds it to the registry during static initialisation. main hands each argument to InspectOne,
 * which checks that the file opens and reads up to 64 head bytes. It then tries the inspectors
 * from the highest priority down and runs the first that accepts. Exit status is 2 without
 * arguments, and otherwise 1 if any file failed.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>

#include "inspector.h"


namespace {
std::vector<Inspector>& Registry()
{
    // A function-local static is built on first use, so registrations running from other files'
    // static initialisers find it constructed whatever their order.
    static std::vector<Inspector> inspectors;
    return inspectors;
}

std::vector<uint8_t> ReadHead(const std::string& path)
{
    std::vector<uint8_t> head(64);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // The head shrinks to the bytes actually read, so a 10-byte file gives a 10-byte head, and
    // every accepts checks its size.
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

int InspectOne(const std::string& path)
{
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
        std::cerr << path << ": cannot open file\n";
        return 1;
    }
    std::vector<uint8_t> head = ReadHead(path);
    // Sorting a copy leaves the registry in registration order. stable_sort keeps that order among
    // inspectors of equal priority.
    std::vector<Inspector> candidates = Registry();
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Inspector& a, const Inspector& b) { return a.priority > b.priority; });
    for (const Inspector& inspector : candidates) {
        if (!inspector.accepts(path, head))
            continue;
        std::cout << "== " << path << " (" << inspector.kind << ")\n";
        int status = inspector.inspect(path, std::cout, std::cerr);
        if (status != 0)
            std::cerr << path << ": the " << inspector.kind << " reader failed\n";
        // Only the first accepting inspector runs. A failing reader does not fall through to the
        // next candidate.
        return status;
    }
    std::cerr << path << ": unknown kind of file\n";
    return 1;
}
} // namespace

void RegisterInspector(const Inspector& inspector) { Registry().push_back(inspector); }
const std::vector<Inspector>& Inspectors() { return Registry(); }

bool HasExtension(const std::string& path, const char* extension)
{
    std::string ext = extension;
    if (path.size() < ext.size())
        return false;
    // Compares the path's last characters case-insensitively, so "SONG.MID" matches ".mid". Paths
    // shorter than the extension return false above.
    return std::equal(ext.begin(), ext.end(), path.end() - static_cast<long>(ext.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string FileName(const std::string& path)
{
    // Only '/' splits the path; a path with no '/' is returned whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: kollo2-inspect FILE...\n";
        return 2;
    }
    int status = 0;
    // Every file is inspected even after a failure, and a single failure makes the exit status 1.
    for (int i = 1; i < argc; ++i)
        if (InspectOne(argv[i]) != 0)
            status = 1;
    return status;
}
