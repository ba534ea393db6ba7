/*
 * Builds the one-line JSON texts that the runner prints, using a JsonLine builder. StateLine calls
 * its Write helpers in a fixed order, and each one appends fields to the same object, so the order
 * of the calls is the order of the fields in the line. GridLine, WidgetsLine and MemoryLine each
 * make an object with a single key. Everything except MemoryLine is read from the GameApp and the
 * runner's RunClock; MemoryLine reads the process heap.
 */
#include "state_writer.h"

#include "actors/monsters/corridor_monster.h"
#include "json_line.h"
#include "menus/screen_ids.h"
#include "platform/process_memory.h"
#include "platform/virtual_keys.h"

namespace kollo2 {

namespace {
void WriteProgress(JsonLine& out, const GameApp& game, const RunClock& clock)
{
    // Frame and time come from the runner's clock, not from the game.
    out.Field("frame", clock.frame).Field("time", clock.time);
    out.Field("mode", game.GameMode == ModePlay ? "play" : "menu");
    // In play mode, or for a screen id that MenuScreenName does not name, "screen" is written as
    // null.
    const char* screen = game.GameMode == ModeMenu ? MenuScreenName(game.ScreenId) : nullptr;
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

void WriteHero(JsonLine& out, const PlayState& play)
{
    // The runner starts the game, and with it level 1, before the first command.
    const PlayerCharacter& hero = *play.Hero;
    const Vector3& at = hero.motion.position;
    out.Name("hero").BeginObject();
    out.Field("row", hero.row).Field("col", hero.col).Field("x", at.x).Field("y", at.y).Field("z", at.z);
    // "dying" is the value of the hero's Dying countdown.
    out.Field("health", hero.health).Field("dying", hero.countdowns[PlayerCharacter::Dying].value);
    out.Field("guard", hero.Guarded()).Field("sequence", hero.sequenceName);
    out.End();
}

void WriteBombs(JsonLine& out, const PlayState& play)
{
    out.Name("bombs").BeginArray();
    // One object per bomb, in the order of play.Bombs, each with its fuse countdown.
    for (const Bomb& bomb : play.Bombs)
        out.BeginObject()
            .Field("row", bomb.row)
            .Field("col", bomb.col)
            .Field("fuse", bomb.countdowns[Bomb::Fuse].value)
            .End();
    out.End();
}

void WritePickups(JsonLine& out, const PlayState& play)
{
    // Only a count of the fuel containers is printed, not their cells.
    out.Field("fuel_left", static_cast<int>(play.FuelContainers.size()));
    out.Name("floor_bonuses").BeginArray();
    for (const FloorBonus& bonus : play.FloorBonuses)
        out.BeginObject().Field("model", bonus.name).Field("row", bonus.row).Field("col", bonus.col).End();
    out.End();
    out.Name("active_bonuses").BeginArray();
    for (const ActiveBonus& bonus : play.ActiveBonuses)
        out.BeginObject().Field("id", bonus.id).Field("time", bonus.time).End();
    out.End();
}

// Fire balls on the floor plan.
void WriteProjectiles(JsonLine& out, std::string_view name, const std::vector<SpriteEffect>& projectiles)
{
    out.Name(name).BeginArray();
    for (const SpriteEffect& projectile : projectiles)
        out.BeginObject().Field("x", projectile.motion.position.x).Field("z", projectile.motion.position.z).End();
    out.End();
}

void WriteEnemies(JsonLine& out, const PlayState& play)
{
    out.Name("monsters").BeginArray();
    for (const auto& monster : play.Monsters) {
        // Kind as in the monster descriptions: 0 walks the paths, 1 rolls the corridors.
        const int kind = dynamic_cast<const CorridorMonster*>(monster.get()) ? 1 : 0;
        out.BeginObject().Field("row", monster->row).Field("col", monster->col).Field("kind", kind);
        out.Field("model", monster->body.modelName).Field("fallen", monster->state == MonsterState::Fallen).End();
    }
    out.End();
    out.Name("flyers").BeginArray();
    for (const auto& flyer : play.Flyers)
        out.BeginObject()
            .Field("x", flyer->motion.position.x)
            .Field("z", flyer->motion.position.z)
            .Field("dead", flyer->dead)
            .End();
    out.End();
    WriteProjectiles(out, "gun_projectiles", play.GunProjectiles);
    WriteProjectiles(out, "flyer_projectiles", play.FlyerProjectiles);
    // Counts of the monsters and flyers still waiting to appear, next to the level's quotas.
    out.Field("pending_monsters", static_cast<int>(play.PendingMonsters.size()));
    out.Field("pending_flyers", static_cast<int>(play.PendingFlyers.size()));
    out.Field("monster_quota", play.MonsterQuota).Field("flyer_quota", play.FlyerQuota);
}

void WriteBlocks(JsonLine& out, const PlayState& play) { out.Field("blocks", static_cast<int>(play.Blocks.size())); }

// The keys the game sees down, by virtual-key code: what it reads, not what
// the script asked for.
void WriteKeys(JsonLine& out, const GameApp& game)
{
    out.Name("keys").BeginArray();
    // Codes are checked in ascending order from 0 up to Vk::Count − 1, so the array comes out
    // sorted.
    for (int key = 0; key < Vk::Count; ++key)
        if (game.input.KeyDown(key))
            out.Value(key);
    out.End();
}
} // namespace

// The key order is progress, hero, bombs, pickups, enemies, blocks, keys; StateLine takes the
// clock as given and changes nothing.
std::string StateLine(const GameApp& game, const RunClock& clock)
{
    JsonLine out;
    WriteProgress(out, game, clock);
    WriteHero(out, game.play);
    WriteBombs(out, game.play);
    WritePickups(out, game.play);
    WriteEnemies(out, game.play);
    WriteBlocks(out, game.play);
    WriteKeys(out, game);
    return out.Text();
}

std::string GridLine(const GameApp& game)
{
    JsonLine out;
    out.Name("grid").BeginArray();
    // One inner array per grid row, in row order, with each cell printed as an int.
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

std::string MemoryLine()
{
    JsonLine out;
    // Integer division rounds down: 1,535 bytes prints as 1.
    out.Field("heap_kb", static_cast<long>(HeapInUseBytes() / 1024));
    return out.Text();
}

} // namespace kollo2
