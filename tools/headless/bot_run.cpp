/*
 * Each frame, BotRun turns the automated player's decision on a snapshot of play into held arrow
 * and space keys.
 */
#include "bot_run.h"

#include "autoplay/play_snapshot.h"
#include "platform/virtual_keys.h"

namespace kollo2 {

namespace {
void Hold(ScriptedInput& input, const HeldKeys& keys)
{
    input.keys[Vk::Left] = keys.left;
    input.keys[Vk::Right] = keys.right;
    input.keys[Vk::Up] = keys.up;
    input.keys[Vk::Down] = keys.down;
    input.keys[Vk::Space] = keys.space;
}
} // namespace

bool BotRun::SteerFrame(const GameApp& game, ScriptedInput& input)
{
    // Leaving play ends the run: the keys are let go and steering_ is cleared, so Steering() then
    // reports false.
    if (game.GameMode != ModePlay) {
        Stop(input);
        return false;
    }
    Hold(input, player_.Decide(TakeSnapshot(game.play)));
    return true;
}

void BotRun::Stop(ScriptedInput& input)
{
    Hold(input, {});
    steering_ = false;
}

} // namespace kollo2
