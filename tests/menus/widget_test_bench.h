#pragma once
// Everything a widget reaches, set up for tests: a recording device, the
// interface pictures from tests/fixtures/widgets, the render fixtures' font,
// a sound bank with "click.wav" on a mixer nobody listens to, scripted keys.
#include <string>

#include "audio/sound_bank.h"
#include "menus/widget_context.h"
#include "platform/recording_device.h"
#include "platform/scripted_input.h"

namespace kollo2 {

inline const std::string kWidgetFixtures = FIXTURES_DIR "/widgets";

struct WidgetTestBench {
    RecordingDevice device{800, 600};
    TextureCaches textures;
    BitmapFont font;
    AudioMixer mixer;
    SoundBank sounds{kWidgetFixtures};
    GameOptions options;
    uint8_t activeSoundVolume = 100;
    ScriptedInput keys;
    GameInput input{keys};
    float keyDelay = 0.0f;
    float scale = 0.8f; // an 800-pixel-wide back buffer
    WidgetContext context{device, textures, font, sounds, options, activeSoundVolume, input, keyDelay, scale};

    WidgetTestBench()
    {
        textures.interface = TextureCache(50, kWidgetFixtures);
        LoadFont(font, "alpha_2x2.tga", 16, 7, device, FIXTURES_DIR "/render");
        font.widths.fill(0.5f); // every glyph 10 units wide at glyph width 20
        sounds.InitSound(&mixer);
        sounds.LoadSound("click.wav");
    }

    void Press(int virtualKey, bool down = true) { keys.keys[virtualKey] = down; }
    size_t ClicksHeard() const { return sounds.PlayingSounds().size(); }
    // The texture the interface cache holds for a picture.
    const Texture* Picture(const std::string& name) const { return TextureFor(textures.interface, name); }
};

} // namespace kollo2
