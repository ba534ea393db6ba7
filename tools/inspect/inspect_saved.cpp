// Saved files ("options.dat", "save.dat", "table.dat"): the deciphered text
// with its TABs shown, then what the game reads from it.
#include <cstdio>

#include "inspector.h"
#include "saves/options_file.h"
#include "saves/save_file.h"
#include "saves/saved_text_file.h"
#include "saves/score_table.h"

using namespace kollo2;

namespace {
// Accepts on the ".dat" extension alone and ignores the head bytes.
bool AcceptsSaved(const std::string& path, const std::vector<uint8_t>&) { return HasExtension(path, ".dat"); }

// TAB and the other control bytes made visible; line feeds end lines.
std::string Visible(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // Converted to unsigned char so that bytes above 127 are not negative and do not pass the
        // "below 32" test.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\t')
            out += "<TAB>";
        else if (c == '\n')
            out += "<LF>\n";
        else if (byte < 32 || byte == 127) {
            // "<%02X>" needs four characters plus the terminator, which fits in eight. Byte 13,
            // for example, prints as "<0D>".
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", byte);
            out += hex;
        } else
            out += c;
    }
    // The visible text always ends in a line feed, even when empty, so the summary that follows
    // starts on its own line.
    if (out.empty() || out.back() != '\n')
        out += '\n';
    return out;
}

void PrintOptions(const std::string& text, std::ostream& out)
{
    GameOptions o;
    // ParseOptions fills a default-constructed GameOptions, so fields the text lacks print as
    // those defaults.
    ParseOptions(text, o);
    out << "brightness " << o.brightness << "\nhardLevel " << o.hardLevel << "\nsoundVolume " << o.soundVolume
        << "\nsoundOn " << o.soundOn << "\nmusicVolume " << o.musicVolume << "\nmusicOn " << o.musicOn
        << "\nscreen " << o.screenWidth << " x " << o.screenHeight << "\n";
}

void PrintSave(const std::string& text, std::ostream& out)
{
    SavedGame g = ParseSave(text);
    out << "level " << g.levelNumber << "\nlives " << g.lives << "\nscore " << g.score << "\nshown score "
        << g.shownScore << "\nhard level " << g.hardLevel << "\nnext life at " << g.nextLifeScore
        << "\nbonuses " << g.bonuses.size() << "\n";
    for (const SavedBonus& b : g.bonuses)
        out << "bonus " << b.id << " \"" << b.meshFile << "\" time left " << b.timeLeft << " scale " << b.scale
            << "\n";
}

void PrintTable(const std::string& text, std::ostream& out)
{
    ScoreTable table;
    // The table parses the same deciphered text, and Rows() gives the entries that are printed
    // with their name, tag and date.
    table.Parse(text);
    out << "entries " << table.Rows().size() << "\n";
    for (const ScoreRow& row : table.Rows())
        out << row.score << " \"" << row.name << "\" tag \"" << row.tag << "\" " << row.date << "\n";
}

int InspectSaved(const std::string& path, std::ostream& out, std::ostream& err)
{
    std::string why;
    // AnyLength is passed so that a text of any length is returned; on failure, why receives the
    // reason that is printed.
    std::optional<std::string> text = SavedTextFile::ReadText(path, SavedTextFile::AnyLength, &why);
    if (!text) {
        err << path << ": cannot be read as a saved file: " << why << "\n";
        return 1;
    }
    // The byte count is the deciphered text's size, taken before Visible widens TABs and control
    // bytes.
    out << "text " << text->size() << " bytes\n" << Visible(*text);
    // Only the part after the last '/' is compared, exactly and case-sensitively. Any other ".dat"
    // name gets the visible text and nothing more.
    std::string name = FileName(path);
    if (name == "options.dat")
        PrintOptions(*text, out);
    else if (name == "save.dat")
        PrintSave(*text, out);
    else if (name == "table.dat")
        PrintTable(*text, out);
    // Returns 0 once the text is read, whether or not the name matched one of the three summaries.
    return 0;
}

// Low priority: other kinds of ".dat" file have inspectors of their own.
InspectorRegistration saved{{"saved file", 1, AcceptsSaved, InspectSaved}};
} // namespace
