#include "saves/save_file.h"

#include <algorithm>

#include "saves/game_options.h"
#include "saves/player_files.h"
#include "saves/saved_text_fields.h"
#include "saves/saved_text_file.h"

namespace kollo2 {

namespace {
// The game goes on with the level after the saved one, which must exist.
constexpr int32_t kLastLevel = 40;
constexpr int32_t kMostLives = 99;
// Far beyond what forty levels give, and far enough from the integer limit
// that the next-life score can always go up by a step.
constexpr int32_t kHighestScore = 100'000'000;
// A life every 10000 points: the next-life score starts at 10000 and goes up
// by a step as the score reaches it, one step a frame.
constexpr int32_t kLifeStep = 10'000;
constexpr size_t kFixedFields = 7;

bool InRange(int32_t value, int32_t low, int32_t high) { return low <= value && value <= high; }

// The longest text the game writes with the most bonuses it can hold.
size_t LongestText(std::span<const KnownBonus> knownBonuses)
{
    size_t longest = kFixedFields * LongestIntField;
    for (const KnownBonus& bonus : knownBonuses)
        longest += LongestIntField + bonus.meshFile.size() + 1 + 2 * LongestFloatField;
    return longest;
}

bool NextLifeFits(const SavedGame& game)
{
    // More than one step behind the score would give a life every frame until it caught up.
    return game.nextLifeScore % kLifeStep == 0 && InRange(game.nextLifeScore, kLifeStep, kHighestScore + kLifeStep) &&
           game.score < game.nextLifeScore + kLifeStep;
}

bool Known(const SavedBonus& bonus, std::span<const KnownBonus> knownBonuses)
{
    return std::any_of(knownBonuses.begin(), knownBonuses.end(), [&bonus](const KnownBonus& known) {
        return known.id == bonus.id && known.meshFile == bonus.meshFile;
    });
}

bool HeldTwice(const SavedGame& game, size_t index)
{
    return std::any_of(game.bonuses.begin(), game.bonuses.begin() + static_cast<long>(index),
                       [&](const SavedBonus& earlier) { return earlier.id == game.bonuses[index].id; });
}

// Why the game could never have written this game; null when it could.
const char* WhyUnplayable(const SavedGame& game, std::span<const KnownBonus> knownBonuses)
{
    if (!InRange(game.levelNumber, 1, kLastLevel - 1) || !InRange(game.lives, 1, kMostLives) ||
        !InRange(game.hardLevel, HardLevelNovice, HardLevelMaster))
        return "its level, lives or hard level are out of range";
    if (!InRange(game.score, 0, kHighestScore) || !InRange(game.shownScore, 0, kHighestScore) || !NextLifeFits(game))
        return "its scores are out of range";
    for (size_t i = 0; i < game.bonuses.size(); ++i)
        if (!Known(game.bonuses[i], knownBonuses) || HeldTwice(game, i))
            return "it holds a bonus the game cannot hold";
    return nullptr;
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

bool WriteSave(const std::filesystem::path& folder, const SavedGame& game, std::string* whyNot)
{
    return SavedTextFile::WriteText(SavedTextFile::PathIn(folder, SaveFileName), FormatSave(game), whyNot);
}

std::optional<SavedGame> ReadSave(const std::filesystem::path& folder, std::span<const KnownBonus> knownBonuses)
{
    const std::filesystem::path path = SavedTextFile::PathIn(folder, SaveFileName);
    std::optional<std::string> text = ReadPlayerFile(path, LongestText(knownBonuses));
    if (!text)
        return std::nullopt;
    SavedGame game = ParseSave(*text);
    if (const char* why = WhyUnplayable(game, knownBonuses)) {
        SetAsideDamaged(path, why);
        return std::nullopt;
    }
    return game;
}

} // namespace kollo2
