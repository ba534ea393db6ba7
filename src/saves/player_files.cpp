/*
 * Keeps a player's file that the game cannot use instead of losing it. ReadPlayerFile reads
 * through SavedTextFile::ReadText, and when that fails SetAsideDamaged renames the file to the
 * first free name that AsideName builds from Today, then reports on standard error.
 * PreparePlayerFiles ignores SIGXFSZ and clears stale temporaries of the options, save and score
 * files.
 */
#include "saves/player_files.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "saves/options_file.h"
#include "saves/save_file.h"
#include "saves/saved_text_file.h"
#include "saves/score_table.h"

namespace kollo2 {

namespace {
namespace fs = std::filesystem;

// Today's local date as the player reads it, 2026-12-17.
std::string Today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Kept when localtime_r fails; 16 bytes hold the ten characters of the date and its NUL.
    char date[16] = "undated";
    if (localtime_r(&now, &local))
        std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

// The first name of "NAME.damaged-DATE", "NAME.damaged-DATE-2", ... that is free.
fs::path AsideName(const fs::path& path)
{
    const std::string first = path.string() + ".damaged-" + Today();
    fs::path aside = first;
    std::error_code ignored;
    // symlink_status counts a dangling link as taken. The first clash gives the suffix -2, the
    // next -3, and so on until a name is free.
    for (int copy = 2; fs::exists(fs::symlink_status(aside, ignored)); ++copy)
        aside = first + "-" + std::to_string(copy);
    return aside;
}
} // namespace

std::optional<std::string> ReadPlayerFile(const fs::path& path, size_t longestText)
{
    std::error_code error;
    // A dangling link counts as present, so the open in ReadText fails and the link is set aside.
    if (path.empty() || !fs::exists(fs::symlink_status(path, error)))
        return std::nullopt; // a first start, or a folder that cannot be looked into
    std::string why;
    std::optional<std::string> text = SavedTextFile::ReadText(path, longestText, &why);
    // Only a file that cannot be read or deciphered is set aside here; a text that decodes but
    // holds unusable values is left to the caller.
    if (!text)
        SetAsideDamaged(path, why);
    return text;
}

void SetAsideDamaged(const fs::path& path, const std::string& why)
{
    const fs::path aside = AsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        std::fprintf(stderr, "kollo2: %s cannot be used (%s) and cannot be moved aside: %s\n", path.c_str(),
                     why.c_str(), error.message().c_str());
    else
        std::fprintf(stderr, "kollo2: %s cannot be used (%s); it is kept as %s and a new one is started\n",
                     path.c_str(), why.c_str(), aside.c_str());
}

void ReportNotSaved(const char* what, const std::string& whyNot)
{
    std::fprintf(stderr, "kollo2: %s could not be saved: %s\n", what, whyNot.c_str());
}

void PreparePlayerFiles(const fs::path& folder)
{
    std::signal(SIGXFSZ, SIG_IGN);
    if (!folder.empty())
        SavedTextFile::RemoveStaleTemporaries(folder, {OptionsFileName, SaveFileName, ScoreTableFileName});
}

} // namespace kollo2
