#pragma once
// The `bot SECONDS` command: the automated player holds the keys, frame by
// frame, for that long or until the game leaves play.
#include "autoplay/auto_player.h"
#include "platform/scripted_input.h"
#include "shell/game_app.h"

namespace kollo2 {

class BotRun {
public:
    void Start() { steering_ = true; }
    bool Steering() const { return steering_; }
    // Before a frame: holds the player's keys. False, with the keys let go,
    // once the game is no longer in play.
    bool SteerFrame(const GameApp& game, ScriptedInput& input);
    // The run is over: the player lets go of its keys.
    void Stop(ScriptedInput& input);

private:
    AutoPlayer player_;
    bool steering_ = false;
};

} // namespace kollo2
