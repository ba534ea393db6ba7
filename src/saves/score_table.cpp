/*
 * Keeps scores in a multimap keyed by score and turns them into and out of the tab-separated text
 * of the score file. Add is the whole update: it clears the table, reads the file, inserts the new
 * entry and writes the file back, so entries written by other runs are kept.
 */
#include "saves/score_table.h"

#include <algorithm>
#include <array>
#include <utility>

#include "saves/player_files.h"
#include "saves/saved_text_fields.h"
#include "saves/saved_text_file.h"

namespace kollo2 {

namespace {
constexpr const char* kEntryDate = "2000-Feb-21";
constexpr const char* kEntryTag = "1";
constexpr int kEntriesPerName = 10;
} // namespace

void ScoreTable::Clear() { entries_.clear(); }

void ScoreTable::Insert(int32_t score, std::string date, std::string name, std::string tag)
{
    // emplace puts an equal score after those already held, so a later entry sorts as newer.
    entries_.emplace(score, Entry{std::move(date), std::move(name), std::move(tag)});
}

std::vector<ScoreRow> ScoreTable::Rows() const
{
    std::vector<ScoreRow> rows;
    // Walking backwards gives the highest scores first and, among equal scores, the last inserted
    // first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        rows.push_back({it->first, it->second.date, it->second.name, it->second.tag});
    return rows;
}

void ScoreTable::Parse(std::string_view text)
{
    std::array<std::string, 3> fields;
    std::string buffer;
    size_t fieldNumber = 0;
    auto fits = [&fields] {
        return std::all_of(fields.begin(), fields.end(),
                           [](const std::string& field) { return field.size() <= LongestName; });
    };
    auto endLine = [&] {
        // Only a line with exactly three tabs is kept. For example, "d\tn\tt\t500" leaves
        // fieldNumber at 3 and buffer holding "500", while a fourth tab makes fieldNumber 4 and
        // the line is dropped. Only the three text fields are checked against LongestName.
        if (fieldNumber == fields.size() && fits())
            Insert(FieldToInt(buffer), fields[0], fields[1], fields[2]);
        buffer.clear();
        fieldNumber = 0;
    };
    for (char c : text) {
        if (c == '\t') {
            if (fieldNumber < fields.size())
                fields[fieldNumber] = buffer;
            buffer.clear();
            ++fieldNumber;
        } else if (c == '\n') {
            endLine();
        } else if (c != '\r') {
            buffer += c;
        }
    }
    // Takes a last line that has no line feed; an empty tail has fieldNumber 0 and adds nothing.
    endLine();
}

std::string ScoreTable::Format() const
{
    std::map<std::pair<std::string, std::string>, int> countPerName;
    std::string text;
    for (const ScoreRow& row : Rows()) {
        // The eleventh row of one name and tag pair counts 11 and is skipped, but lower rows of
        // other pairs still go in.
        if (++countPerName[{row.name, row.tag}] > kEntriesPerName)
            continue;
        std::string line = row.date + '\t' + row.name + '\t' + row.tag + '\t' + std::to_string(row.score) + '\n';
        // Stops before the first line that would pass LongestText.
        if (text.size() + line.size() > LongestText)
            break; // the rest score lower
        text += line;
    }
    return text;
}

void ScoreTable::Read(const std::filesystem::path& folder)
{
    const std::filesystem::path path = SavedTextFile::PathIn(folder, ScoreTableFileName);
    if (std::optional<std::string> text = ReadPlayerFile(path, LongestText))
        Parse(*text);
}

bool ScoreTable::Write(const std::filesystem::path& folder, std::string* whyNot) const
{
    return SavedTextFile::WriteText(SavedTextFile::PathIn(folder, ScoreTableFileName), Format(), whyNot);
}

bool ScoreTable::Add(const std::filesystem::path& folder, std::string name, int32_t score, std::string* whyNot)
{
    Clear();
    Read(folder);
    Insert(score, kEntryDate, std::move(name), kEntryTag);
    return Write(folder, whyNot);
}

} // namespace kollo2
