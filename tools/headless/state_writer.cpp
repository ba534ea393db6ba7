#include "state_writer.h"

#include "json_line.h"
#include "platform/virtual_keys.h"

namespace kollo2 {

namespace {
// The names of the menu screens by ScreenId; null for an id without a screen.
const char* ScreenName(int id)
{
    struct Screen {
        int id;
        const char* name;
    };
    static constexpr Screen screens[] = {
        {1, "MainMenu"},        {2, "Options"},           {3, "HelpStory"},    {5, "HelpBonuses"},
        {6, "HelpCredits"},     {10, "TopTen"},           {13, "ConfirmNewGame"}, {14, "ConfirmCancelGame"},
        {22, "ConfirmQuit"},    {24, "EnterName"},        {29, "LevelComplete"}, {30, "GameOver"},
        {31, "YouWin"},
    };
    for (const Screen& screen : screens)
        if (screen.id == id)
            return screen.name;
    return nullptr;
}

void WriteProgress(JsonLine& out, const GameApp& game, const RunClock& clock)
{
    out.Field("frame", clock.frame).Field("time", clock.time);
    out.Field("mode", game.GameMode == ModePlay ? "play" : "menu");
    const char* screen = game.GameMode == ModeMenu ? ScreenName(game.ScreenId) : nullptr;
    if (screen)
        out.Field("screen", screen);
    else
        out.Name("screen").Null();
    out.Field("level", game.play.LevelNumber).Field("lives", game.play.Lives);
    out.Field("score", game.play.Score).Field("shown_score", game.play.ShownScore);
    out.Field("time_left", game.play.TimeLeft).Field("game_running", game.play.GameRunning);
    out.Field("world_speed", game.play.WorldSpeed).Field("hard_level", static_cast<int>(game.options.hardLevel));
    out.Field("music_track", game.music.CurrentTrack());
}

// The hero, bombs, pick-ups, monsters, flyers and blocks belong to the play
// state, which the game does not hold yet: until it does, each group writes
// the value of an empty level.
void WriteHero(JsonLine& out, const GameApp&) { out.Name("hero").Null(); }

void WriteBombs(JsonLine& out, const GameApp&) { out.Name("bombs").BeginArray().End(); }

void WritePickups(JsonLine& out, const GameApp&)
{
    out.Field("fuel_left", 0);
    out.Name("floor_bonuses").BeginArray().End();
    out.Name("active_bonuses").BeginArray().End();
}

void WriteEnemies(JsonLine& out, const GameApp& game)
{
    out.Name("monsters").BeginArray().End();
    out.Name("flyers").BeginArray().End();
    out.Field("pending_monsters", 0).Field("pending_flyers", 0);
    out.Field("monster_quota", game.play.MonsterQuota).Field("flyer_quota", game.play.FlyerQuota);
}

void WriteBlocks(JsonLine& out, const GameApp&) { out.Field("blocks", 0); }

// The keys the game sees down, by virtual-key code: what it reads, not what
// the script asked for.
void WriteKeys(JsonLine& out, const GameApp& game)
{
    out.Name("keys").BeginArray();
    for (int key = 0; key < Vk::Count; ++key)
        if (game.input.KeyDown(key))
            out.Value(key);
    out.End();
}
} // namespace

std::string StateLine(const GameApp& game, const RunClock& clock)
{
    JsonLine out;
    WriteProgress(out, game, clock);
    WriteHero(out, game);
    WriteBombs(out, game);
    WritePickups(out, game);
    WriteEnemies(out, game);
    WriteBlocks(out, game);
    WriteKeys(out, game);
    return out.Text();
}

std::string GridLine(const GameApp& game)
{
    JsonLine out;
    out.Name("grid").BeginArray();
    for (const auto& row : game.play.LevelGrid) {
        out.BeginArray();
        for (int32_t cell : row)
            out.Value(static_cast<int>(cell));
        out.End();
    }
    return out.Text();
}

std::string WidgetsLine(const std::vector<ListedWidget>& widgets)
{
    JsonLine out;
    out.Name("widgets").BeginArray();
    for (const ListedWidget& widget : widgets) {
        out.BeginObject().Field("kind", widget.kind).Field("name", widget.name);
        out.Field("x", widget.x).Field("y", widget.y).Field("width", widget.width).Field("height", widget.height);
        out.Field("visible", widget.visible).End();
    }
    return out.Text();
}

} // namespace kollo2
