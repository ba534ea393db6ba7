#pragma once
// The studio's page of its other games, opened by the start dialog's MORE GAMES.
constexpr const char* MoreGamesAddress = "https://zentari.example/games";
