#pragma once
// A container of sprite effects with its own timers and particles, for
// effects made of many pieces: blast debris, a spawn cloud, a swirl of sparks,
// a whirl of rising flares, a flyer's exhaust trail.
#include <array>
#include <string>
#include <vector>

#include "core/motion_frame.h"
#include "core/countdown.h"
#include "platform/device.h"
#include "render/sprite_effect.h"
#include "render/texture_cache.h"

namespace kollo2 {

enum class EffectGroupKind { BlastDebris, Spawn, SparkSwirl, FlareWhirl, ExhaustTrail };

// Waiting while the 7-second countdown runs, ready in the frame it ends, done
// in the frame after (or once the play update has made its monster).
enum class SpawnStage { Waiting, Ready, Done };

struct GroupChild {
    SpriteEffect sprite;
    Vector3 anchor; // spark swirl: offset of the spark's point along the group's axes
};

struct GroupParticle {
    MotionFrame motion;
    float flightTime = 0.0f;
};

struct EffectGroup {
    EffectGroupKind kind = EffectGroupKind::BlastDebris;
    bool active = true;
    bool alive = true;
    MotionFrame motion;
    std::vector<GroupChild> children;
    std::array<Countdown, 10> countdowns{};
    std::vector<GroupParticle> particles;
    SpawnStage spawnStage = SpawnStage::Waiting;
    Vector3 spawnPosition;
    // Exhaust trail: where its owner is now (the owner sets it before every
    // update) and where it was at the last update.
    Vector3 ownerPosition;
    Vector3 lastOwnerPosition;
};

// What the groups reach of the running game.
struct EffectContext {
    Device& device;
    TextureCache& sprites;
    const Countdown& puffTimer;               // the play update's shared puff countdown
    std::vector<SpriteEffect>& singleEffects; // EffectList
    std::vector<SpriteEffect>& groundDecals;  // DecalList
};

void AddChild(EffectGroup& group, const EffectContext& context, const SpriteParams& params,
              const Vector3& anchor = {});

// Ticks the countdowns, drops dead children (keeping the order of the rest),
// updates the others and clears alive once no child is left.
void UpdateGroup(EffectGroup& group, float dt);
void DrawGroup(const EffectGroup& group, const MotionFrame& camera, Device& device, const TextureCache& sprites,
               std::string& lastTextureName);
void ClearGroup(EffectGroup& group);

} // namespace kollo2
