#pragma once
// The automated player: each frame it looks at the scene and decides which
// keys to hold, like a player would. It runs to the nearest fuel container
// it can reach, picking up bonuses close to its way; when crates stand in
// the way it lays a bomb beside them, but only when it can get out of the
// cross in time; it keeps off every cell at the moment fire comes there,
// and waits out of reach for the burst; it keeps away from the monsters,
// and bombs them when they come along its lane.
#include <optional>
#include <vector>

#include "autoplay/danger_map.h"
#include "autoplay/held_keys.h"
#include "autoplay/lane_routes.h"
#include "autoplay/play_snapshot.h"

namespace kollo2 {

// How long the hero should be able to linger on a goal before its fire comes.
inline constexpr float GoalLinger = 1.0f;
// A bonus is worth this many seconds of detour.
inline constexpr float BonusDetour = 1.5f;
// Bonuses further than this are left for later.
inline constexpr float BonusReach = 4.0f;
// The goal of the last frame keeps this many seconds of advantage, so the
// player does not swing between two goals of about the same distance.
inline constexpr float GoalLoyalty = 1.0f;
// The escape from a bomb about to be laid keeps this far from its fire.
inline constexpr float EscapeMargin = 0.3f;
// Shelters are preferred up to this many cells away from the nearest monster,
// each cell of room worth this many seconds of running.
inline constexpr float ShelterRoom = 5.0f;
inline constexpr float ShelterRoomWorth = 0.3f;
// A burst kills flyers within 150 units of the bomb; a little less allows for their flight.
inline constexpr float FlyerBombReach = 130.0f;
// A monster this many steps away along the lanes is close enough to bomb:
// it comes on along the hero's way and meets the fire the hero runs from.
inline constexpr int MonsterBombSteps = 3;

class AutoPlayer {
public:
    HeldKeys Decide(const PlaySnapshot& seen);

private:
    HeldKeys Move(const PlaySnapshot& seen);

    std::optional<GridCell> goal_; // the pick-up it was running to
};

// The steps of the decision, each on its own for the tests.

// The cheapest container or bonus to run to; none when nothing can be reached safely.
// The last goal, when given, wins over one that is only a little nearer.
std::optional<GridCell> ChooseGoal(const PlaySnapshot& seen, const DangerMap& danger, const RouteMap& routes,
                                   std::optional<GridCell> lastGoal = std::nullopt);
// The nearest cell out of every cross and away from the monsters that the
// hero can reach in time.
std::optional<GridCell> ChooseShelter(const PlaySnapshot& seen, const DangerMap& danger, const RouteMap& routes);
// A monster on the cross a bomb laid here would make or a few steps along
// the lanes, or a flyer close enough for its burst.
bool EnemyInReach(const PlaySnapshot& seen);
// To the nearest cell out of the monsters' reach with one of the targets on
// its cross, to bomb it there: the monsters that close the way to the
// containers, or any when nothing else is left to do.
HeldKeys HuntMonsters(const PlaySnapshot& seen, const DangerMap& danger, const RouteMap& routes,
                      const std::vector<SeenMover>& targets);
// A monster on the hero's cell or beside it and nowhere left to run.
bool Cornered(const PlaySnapshot& seen);
// Every shelter in a monster's reach: away from them past their reach,
// still out of the fire.
HeldKeys RunFromMonsters(const PlaySnapshot& seen, const DangerMap& danger);
// Whether the hero could lay a bomb where it stands and still get clear;
// pastMonsters lets the way out run through the monsters' reach.
bool CanEscapeOwnBomb(const PlaySnapshot& seen, bool pastMonsters = false);

} // namespace kollo2
