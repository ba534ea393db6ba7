#pragma once
// What the menu widgets reach of the game while they update and draw. The menu
// frame builds it from the application's own members, so each field is a view
// of live state, not a copy.
#include <cstdint>

#include "audio/sound_bank.h"
#include "saves/game_options.h"
#include "platform/device.h"
#include "render/bitmap_font.h"
#include "render/texture_cache.h"
#include "platform/game_input.h"

namespace kollo2 {

struct WidgetContext {
    Device& device;
    TextureCaches& textures; // the interface cache and the last bound name
    const BitmapFont& font;  // text boxes
    SoundBank& sounds;       // the click
    const GameOptions& options;
    const uint8_t& activeSoundVolume; // 50..100
    const GameInput& input;
    float& keyDelay; // shared with the play and menu frames
    const float& scale; // virtual units to back-buffer pixels, both axes
};

} // namespace kollo2
