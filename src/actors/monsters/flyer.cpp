/*
 * Drives a flying enemy each frame. Update advances the model and its exhaust trails, switches
 * between wandering and chasing by the hero's distance on the floor plan, keeps the model upright,
 * then moves it, may fire, and picks an animation from the flags. The flyer reaches the hero,
 * random draws, effects and sound through world_. ClearFlags resets every state flag together
 * before a new state is set.
 */
#include "actors/monsters/flyer.h"

#include "render/effect_catalogue.h"
#include "render/effect_group_kinds.h"
#include "render/model_cache.h"
#include "render/texture_cache.h"

namespace kollo2 {

namespace {
constexpr float kChaseFrom = 200.0f;   // a wandering flyer closer than this gives chase
constexpr float kReleaseFrom = 250.0f; // a chasing flyer farther than this wanders again
constexpr float kHoldFrom = 100.0f;    // closer than this it stops advancing
constexpr float kChaseTurnRate = 10.0f;
constexpr float kFireCooldown = 0.5f;
constexpr int kFireChance = 3; // one in three when the cooldown is over
constexpr float kFireBallSpeed = 300.0f;
constexpr float kMuzzle = 40.0f; // fire balls start this far ahead
// Each trail is created at this far point; MoveExhaustTrails sets its owner position on every
// Update.
const Vector3 kTrailStart{10000.0f, 10000.0f, 10000.0f};
} // namespace

Flyer::Flyer(MonsterWorld& world, const std::string& modelName, float x, float y, float z) : world_(world)
{
    Initialise(world.GetDevice(), world.Models(), world.Textures().model, modelName, x, y, z);
    ClearFlags();
    wandering = true;
    const EffectContext effects = world.Effects();
    for (EffectGroup& trail : exhaustTrails)
        trail = CreateExhaustTrail(effects, kTrailStart);
}

void Flyer::ClearFlags() { wandering = chasing = dyingBegin = dyingFall = dyingLand = dead = idle = false; }

void Flyer::Kill()
{
    dead = true;
    countdowns[LyingDead].value = 0.0f;
}

void Flyer::Update(float dt)
{
    UpdateModel(dt);
    MoveExhaustTrails(dt);
    // The level-complete flag is copied into idle on every frame. While idle, neither state switch
    // happens.
    idle = world_.LevelCompleteFlag();
    const float heroDistanceSquared = HorizontalDistanceSquared(world_.Hero().motion.position, motion.position);
    // The chase starts inside 200 units and ends beyond 250. At 220, a wandering flyer keeps
    // wandering and a chasing flyer keeps chasing.
    if (wandering && !idle && heroDistanceSquared < kChaseFrom * kChaseFrom) {
        ClearFlags();
        chasing = true;
    }
    if (chasing && !idle && heroDistanceSquared > kReleaseFrom * kReleaseFrom) {
        ClearFlags();
        wandering = true;
    }
    // The second axis is turned toward world up every frame.
    motion.TurnToward(motion.secondAxis, motion.position + Vector3{0.0f, 1.0f, 0.0f});
    if (chasing)
        Chase(dt, heroDistanceSquared);
    if (wandering)
        Wander(dt);
    Animate();
}

void Flyer::MoveExhaustTrails(float dt)
{
    const EffectContext effects = world_.Effects();
    for (size_t i = 0; i < exhaustTrails.size(); ++i) {
        const Vector3 a = attachments[i];
        EffectGroup& trail = exhaustTrails[i];
        // Attachment x follows the first axis, z the second axis, and y runs against the third
        // axis.
        trail.ownerPosition =
            motion.position + motion.firstAxis * a.x + motion.secondAxis * a.z - motion.thirdAxis * a.y;
        UpdateExhaustTrail(trail, dt, effects);
    }
}

void Flyer::Chase(float dt, float heroDistanceSquared)
{
    const AnimatedModel& hero = world_.Hero();
    const Vector3 target{hero.motion.position.x, motion.position.y, hero.motion.position.z};
    const Vector3 d = Normalize(target - motion.position);
    const Vector3 f = motion.firstAxis;
    // The heading moves dt x 10 of the way toward the hero each frame: 20% at dt 0.02, and all the
    // way at dt 0.1 or more.
    motion.TurnToward(f, motion.position + f + (d - f) * (dt * kChaseTurnRate));
    // Inside 100 units the flyer stops advancing but keeps turning and may still fire.
    if (heroDistanceSquared > kHoldFrom * kHoldFrom)
        motion.position += motion.firstAxis * (speed * dt);
    // The cooldown restarts whether or not the 1 in 3 draw fires, so there is one chance to fire
    // every half second. The hero must be alive and not dying, with no god bonus and no level
    // completion under way.
    if (!world_.GodActive() && world_.HeroHealth() > 0 && hero.countdowns[PlayerCharacter::Dying].value == 0.0f &&
        world_.LevelCompleteDelay().period == 0.0f && countdowns[FireCooldown].value == 0.0f) {
        if (world_.Random(0, kFireChance - 1) == 1)
            FireFireBall();
        countdowns[FireCooldown].Start(kFireCooldown, 0);
    }
}

void Flyer::Wander(float dt)
{
    // On each bonus tick a new goal is picked at a random row and column times CellSize, at the
    // flyer's own height.
    if (world_.BonusTick().Fired()) {
        const float x = static_cast<float>(world_.Random(0, GridSize - 1)) * CellSize;
        const float z = static_cast<float>(world_.Random(0, GridSize - 1)) * CellSize;
        wanderGoal = {x, motion.position.y, z};
    }
    const Vector3 d = Normalize(wanderGoal - motion.position);
    const Vector3 f = motion.firstAxis;
    // The turn rate here is dt, ten times slower than in a chase, and the flyer moves at half
    // speed.
    motion.TurnToward(f, motion.position + f + (d - f) * dt);
    motion.position += motion.firstAxis * (speed / 2.0f * dt);
    SelectIfNew(*this, "fly");
}

void Flyer::FireFireBall()
{
    // The ball starts 40 units ahead along the heading. It is first pointed straight down, then
    // turned toward the hero with a random offset of -30 to 29 units on each axis.
    SpriteParams params = FireBallParams(motion.position + motion.firstAxis * kMuzzle);
    params.direction = {0.0f, -1.0f, 0.0f};
    const EffectContext effects = world_.Effects();
    SpriteEffect ball = CreateSprite(effects.device, effects.sprites, params);
    // The first draw spreads the aim along z, the second along x.
    const float spreadZ = static_cast<float>(world_.Random(-30, 29));
    const float spreadX = static_cast<float>(world_.Random(-30, 29));
    ball.motion.TurnToward(ball.motion.firstAxis, world_.Hero().motion.position + Vector3{spreadX, 0.0f, spreadZ});
    ball.motion.flightSpeed = kFireBallSpeed;
    world_.AddFlyerProjectile(ball);
    world_.PlaySoftSound("rocket1.wav");
}

void Flyer::Animate()
{
    // Each flag that is set selects its own sequence, in this order.
    if (chasing)
        SelectIfNew(*this, "fly");
    if (dyingBegin)
        SelectIfNew(*this, "dying_begin");
    if (dyingFall)
        SelectIfNew(*this, "dying_fall");
    if (dyingLand)
        SelectIfNew(*this, "dying_land");
    if (dead)
        SelectIfNew(*this, "death");
    if (idle)
        SelectIfNew(*this, "idle1");
}

} // namespace kollo2
