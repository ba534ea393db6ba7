// The sky under the maze: set up with the level's cloud texture at every
// device restore, drifting with play time (slowed with the world).
#include "game/play_state.h"

namespace kollo2 {

void PlayState::InitClouds()
{
    InitCloudLayer(Clouds, host_.GetDevice(), host_.Textures().sprite, catalogue.CloudTextureName,
                   {1050.0f, 0.0f, 1050.0f}, 3000.0f, -300.0f, 3.5f, 0.01f, 0.02f);
}

void PlayState::UpdateCloudLayer(float dt) { kollo2::UpdateCloudLayer(Clouds, dt); }

} // namespace kollo2
