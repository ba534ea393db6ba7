#pragma once
// The score table kept in "table.dat": scores with the date, name and tag of
// each entry. Equal scores are all kept. The walking order (the screen's and
// the file's) runs from the highest score down and, among equal scores, from
// the newest entry back to the oldest.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kollo2 {

inline constexpr const char* ScoreTableFileName = "table.dat";

struct ScoreRow {
    int32_t score = 0;
    std::string date;
    std::string name;
    std::string tag;
};

class ScoreTable {
public:
    // The longest name the name entry takes; longer fields are none the game wrote.
    static constexpr size_t LongestName = 199;
    // The file keeps the best entries that fit in this much text, so that the
    // top ten never waits for a long file to be deciphered.
    static constexpr size_t LongestText = 64 * 1024;

    void Clear();
    void Insert(int32_t score, std::string date, std::string name, std::string tag);
    // The entries in walking order.
    std::vector<ScoreRow> Rows() const;

    // Lines of date TAB name TAB tag TAB score, each ended by a line feed;
    // carriage returns are skipped, and lines of any other shape or with a
    // field longer than LongestName are dropped.
    void Parse(std::string_view text);
    // The rows in walking order, at most ten per name and tag, as many as fit
    // in LongestText.
    std::string Format() const;

    // Reads "table.dat" from the folder into the table (nothing when missing
    // or damaged; a damaged file is set aside).
    void Read(const std::filesystem::path& folder);
    // False (whyNot says why) when the file could not be written; the old file is kept.
    [[nodiscard]] bool Write(const std::filesystem::path& folder, std::string* whyNot = nullptr) const;
    // A finished game: the file's table plus this entry, written back (false
    // when that failed; the entry is then only in this table).
    [[nodiscard]] bool Add(const std::filesystem::path& folder, std::string name, int32_t score,
                           std::string* whyNot = nullptr);

private:
    struct Entry {
        std::string date;
        std::string name;
        std::string tag;
    };
    // A multimap keeps equal keys in insertion order, so walking it backwards
    // gives the walking order.
    std::multimap<int32_t, Entry> entries_;
};

} // namespace kollo2
