// The steps of level start, the play update and the blast that act on
// monsters and flyers. The level has none yet (they arrive with their own
// classes): level start still counts their spawn cells and quotas, and these
// steps keep their places in the order.
#include "game/play_state.h"

namespace kollo2 {

void PlayState::MakeMonster(int, int, int) {}
void PlayState::MakeFlyer(int, int, int) {}
void PlayState::UpdateEnemies(float) {}
void PlayState::SpaceFlyers() {}
void PlayState::RemoveTheDead() {}
void PlayState::BringInBirths() {}
void PlayState::UpdateGunProjectiles(float) {}
void PlayState::UpdateFlyerProjectiles(float) {}
void PlayState::KillMonstersOnCross(const std::vector<GridCell>&) {}
void PlayState::KillFlyersNear(const Bomb&) {}

// The cloud layer belongs to the play scene, which scrolls it.
void PlayState::UpdateCloudLayer(float) {}

} // namespace kollo2
