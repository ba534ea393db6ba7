#pragma once

namespace kollo2 {

// The studio's page of its other games, opened by the start dialog's MORE GAMES.
constexpr const char* MoreGamesAddress = "https://zentari.example/games";

} // namespace kollo2
