/*
 * Moves the two fire ball lists forward each play update and decides which balls burst. Gun balls
 * test the grid cell they have entered and then the hero, while flyer balls test only their
 * height. Both kinds burst by adding an explosion sprite to the effect list through Explode, and
 * both hurt the hero through the world. They differ only in when the hero can be hurt:
 * HeroOpenToGunFire for gun balls, HeroOpenToLanding for flyer balls.
 */
#include "actors/monsters/projectiles.h"

#include "render/effect_catalogue.h"

namespace kollo2 {

namespace {
constexpr float kGunHitReach = 30.0f;
constexpr int kGunHurt = 30;
constexpr float kLandingHeight = -20.0f;
constexpr float kLandingReach = 50.0f;
constexpr int kLandingHurt = 10;
constexpr float kSmokingSpeed = 300.0f;
// Applied as speed += speed * dt * 2, so at dt 0.1 a ball at 400 goes to 480.
constexpr float kAcceleration = 2.0f; // speed gained per second, as a share of the speed

void Fly(SpriteEffect& projectile, float dt)
{
    MotionFrame& m = projectile.motion;
    m.position += m.firstAxis * (m.flightSpeed * dt);
}

void Explode(const SpriteEffect& projectile, const EffectContext& effects)
{
    effects.singleEffects.push_back(
        CreateSprite(effects.device, effects.sprites, ProjectileExplosionParams(projectile.motion.position)));
}

// A delay counts as started once its period is no longer zero, whatever its current value.
bool Started(const Countdown& delay) { return delay.period != 0.0f; }

// Compares squared distances, so a reach of 30 means a squared distance under 900.
bool NearHero(const SpriteEffect& projectile, const MonsterWorld& world, float reach)
{
    return HorizontalDistanceSquared(world.Hero().motion.position, projectile.motion.position) < reach * reach;
}

bool HeroOpenToGunFire(const MonsterWorld& world)
{
    const AnimatedModel& hero = world.Hero();
    return !Started(world.LevelCompleteDelay()) && !Started(world.TimeOverDelay()) &&
           !Started(world.GameOverDelay()) && !world.GodActive() && !HeroDying(hero) && !ReturnGuardHolds(hero);
}

bool HeroOpenToLanding(const MonsterWorld& world)
{
    const AnimatedModel& hero = world.Hero();
    return !Started(world.LevelCompleteDelay()) && world.HeroHealth() > 0 && !HeroDying(hero) &&
           !ReturnGuardHolds(hero);
}
} // namespace

void UpdateGunProjectiles(std::vector<SpriteEffect>& projectiles, float dt, MonsterWorld& world)
{
    for (SpriteEffect& projectile : projectiles)
        Fly(projectile, dt);
    const CellGrid& grid = world.LevelGrid();
    // Counts down from the end, so erasing index i moves none of the lower indices still to visit.
    for (size_t i = projectiles.size(); i-- > 0;) {
        const SpriteEffect& projectile = projectiles[i];
        const GridCell cell = CellOf(projectile.motion.position);
        // The block cell is tested before the hero, so a ball that enters a wall cell beside the
        // hero bursts without hurting it.
        if (!CellIsFree(grid, cell.row, cell.column)) {
            Explode(projectile, world.Effects());
        } else if (HeroOpenToGunFire(world) && NearHero(projectile, world, kGunHitReach)) {
            world.HurtHero(kGunHurt);
        } else {
            continue;
        }
        projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void UpdateFlyerProjectiles(std::vector<SpriteEffect>& projectiles, std::vector<SpriteEffect>& smokeList, float dt,
                            MonsterWorld& world)
{
    const EffectContext effects = world.Effects();
    for (SpriteEffect& projectile : projectiles) {
        float& speed = projectile.motion.flightSpeed;
        // puffTimer is shared, so one firing lets every ball over the smoking speed puff in the
        // same update.
        if (speed > kSmokingSpeed && effects.puffTimer.Fired()) {
            SpriteEffect puff =
                CreateSprite(effects.device, effects.sprites, SmokePuffParams(projectile.motion.position));
            SetSizeRates(puff, SmokePuffGrowthRate, SmokePuffGrowthRate);
            smokeList.push_back(std::move(puff));
        }
        Fly(projectile, dt);
        speed += speed * dt * kAcceleration;
    }
    // Landed balls explode and leave the list in one pass, and each landed ball is tested on its
    // own, so two landing near an open hero in the same update hurt it twice.
    std::erase_if(projectiles, [&](const SpriteEffect& projectile) {
        if (projectile.motion.position.y >= kLandingHeight)
            return false;
        if (HeroOpenToLanding(world) && NearHero(projectile, world, kLandingReach))
            world.HurtHero(kLandingHurt);
        Explode(projectile, effects);
        return true;
    });
}

} // namespace kollo2
