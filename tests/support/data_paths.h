/*
 * Builds paths into the generated game data and the source tree, and reads the asset builder's
 * manifest into entries of kind, file and trailing words.
 */
#pragma once
// Where the generated game data and the builder's manifest live.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string DataPath(const std::string& relative) { return std::string(DATA_DIR) + "/" + relative; }
// Goes two folders up from the fixtures folder to reach the source root.
inline std::string SourcePath(const std::string& relative) { return std::string(FIXTURES_DIR) + "/../../" + relative; }

struct ManifestEntry {
    std::string kind, file;
    std::vector<std::string> words; // what follows the file name
};

inline std::vector<ManifestEntry> ReadManifest()
{
    std::vector<ManifestEntry> entries;
    // A manifest that cannot be opened yields no lines, so the result is then empty.
    std::ifstream in(SourcePath("tools/assetgen/manifest.txt"));
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with '#' are skipped.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        ManifestEntry e;
        // A line with a single word leaves file empty.
        words >> e.kind >> e.file;
        for (std::string w; words >> w;)
            e.words.push_back(w);
        entries.push_back(e);
    }
    return entries;
}
