// libFuzzer target for the saved files: the container reader on raw bytes, and
// the three text readers on the same bytes taken as a deciphered text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "saves/options_file.h"
#include "saves/save_file.h"
#include "saves/saved_text_file.h"
#include "saves/score_table.h"

using namespace kollo2;

namespace {
const DesBlock kFuzzKey{'f', 'u', 'z', 'z', 'k', 'e', 'y', 0};

void Check(bool promise)
{
    if (!promise)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    std::span<const uint8_t> file(bytes, size);
    if (std::optional<std::string> text = SavedTextFile::Decode(file, kFuzzKey))
        Check(text->size() + 12 <= size + 7);

    std::string text(reinterpret_cast<const char*>(bytes), size);
    Check(SavedTextFile::Decode(SavedTextFile::Encode(text, kFuzzKey), kFuzzKey) == text);

    GameOptions options;
    ParseOptions(text, options);

    SavedGame game = ParseSave(text);
    for (const SavedBonus& bonus : game.bonuses)
        Check(IsPlainFileName(bonus.meshFile));
    Check(ParseSave(FormatSave(game)).bonuses.size() == game.bonuses.size());

    ScoreTable table;
    table.Parse(text);
    ScoreTable rewritten;
    rewritten.Parse(table.Format());
    Check(rewritten.Rows().size() <= table.Rows().size());
    return 0;
}
