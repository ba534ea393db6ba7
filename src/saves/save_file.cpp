#include "saves/save_file.h"

#include "saves/game_options.h"
#include "saves/saved_text_fields.h"
#include "saves/saved_text_file.h"

namespace kollo2 {

namespace {
constexpr const char* kFileName = "save.dat";
// The game goes on with the level after the saved one, which must exist.
constexpr int32_t kLastLevel = 40;
constexpr int32_t kMostLives = 99;

bool InRange(int32_t value, int32_t low, int32_t high) { return low <= value && value <= high; }

bool Playable(const SavedGame& game)
{
    return InRange(game.levelNumber, 1, kLastLevel - 1) && InRange(game.lives, 1, kMostLives) &&
           InRange(game.hardLevel, HardLevelNovice, HardLevelMaster);
}

// Reads the fields in order; past the end every field is empty.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : fields_(SplitFields(text)) {}

    bool AtEnd() const { return next_ >= fields_.size(); }
    std::string_view Next() { return AtEnd() ? std::string_view() : fields_[next_++]; }
    int32_t NextInt() { return FieldToInt(Next()); }
    float NextReal() { return static_cast<float>(FieldToReal(Next())); }

private:
    std::vector<std::string_view> fields_;
    size_t next_ = 0;
};
} // namespace

bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string FormatSave(const SavedGame& game)
{
    std::string text;
    for (int32_t value : {game.levelNumber, game.lives, game.score, game.shownScore, game.hardLevel,
                          game.nextLifeScore, static_cast<int32_t>(game.bonuses.size())})
        AppendIntField(text, value);
    for (const SavedBonus& bonus : game.bonuses) {
        AppendIntField(text, bonus.id);
        AppendStringField(text, bonus.meshFile);
        AppendRealField(text, bonus.timeLeft);
        AppendRealField(text, bonus.scale);
    }
    return text;
}

SavedGame ParseSave(std::string_view text)
{
    FieldReader fields(text);
    SavedGame game;
    game.levelNumber = fields.NextInt();
    game.lives = fields.NextInt();
    game.score = fields.NextInt();
    game.shownScore = fields.NextInt();
    game.hardLevel = fields.NextInt();
    game.nextLifeScore = fields.NextInt();
    int32_t count = fields.NextInt();
    // The count comes from the file: entries stop where its fields do.
    for (int32_t i = 0; i < count && !fields.AtEnd(); ++i) {
        SavedBonus bonus;
        bonus.id = fields.NextInt();
        bonus.meshFile = fields.Next();
        bonus.timeLeft = fields.NextReal();
        bonus.scale = fields.NextReal();
        if (IsPlainFileName(bonus.meshFile))
            game.bonuses.push_back(std::move(bonus));
    }
    return game;
}

bool WriteSave(const std::filesystem::path& folder, const SavedGame& game)
{
    return SavedTextFile::WriteText(SavedTextFile::PathIn(folder, kFileName), FormatSave(game));
}

std::optional<SavedGame> ReadSave(const std::filesystem::path& folder)
{
    std::optional<std::string> text = SavedTextFile::ReadText(SavedTextFile::PathIn(folder, kFileName));
    if (!text)
        return std::nullopt;
    SavedGame game = ParseSave(*text);
    if (!Playable(game))
        return std::nullopt;
    return game;
}

} // namespace kollo2
