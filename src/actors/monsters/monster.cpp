#include "actors/monsters/monster.h"

#include "render/model_cache.h"
#include "render/texture_cache.h"

namespace kollo2 {

namespace {
constexpr float kReach = 70.0f;         // closer than this the monster attacks
constexpr float kStrikeReach = 90.0f;   // a strike lands only this close
constexpr float kStrikeWindup = 0.8f;   // strike timer started when an attack begins
constexpr float kStrikeMoment = 0.5f;   // the blow falls once the timer is below this
constexpr float kLyingTime = 7.0f;      // a fallen monster lies this long, sinking in the second half
constexpr float kSinkSpeed = 25.0f;
constexpr float kReplanPause = 0.1f;
constexpr float kTurnRate = 7.0f;
const Vector3 kUpright{0.01f, 1.0f, 0.01f};
} // namespace

Monster::Monster(MonsterWorld& world, const std::string& modelName, float x, float y, float z) : world_(world)
{
    body.Initialise(world.GetDevice(), world.Models(), world.Textures().model, modelName, x, y, z);
    waypoint = body.motion.position;
    maxSpeed = speed = 355.0f - static_cast<float>(world.Random(0, 9));
    body.SelectSequence("run2");
}

void Monster::ResetSpeed() { speed = 230.0f + static_cast<float>(World().Random(0, 19)); }

void Monster::Kill() { SetState(MonsterState::Dead); }

void Monster::SetState(MonsterState next)
{
    state = next;
    levelCompleteIdle = false;
}

bool Monster::CellIsFree(int cellRow, int cellCol) const
{
    return kollo2::CellIsFree(world_.LevelGrid(), cellRow, cellCol);
}

void Monster::Update(float dt)
{
    MotionFrame& m = body.motion;
    m.previousPosition = m.position;
    // Idleness lasts one update: the rules choose afresh every frame, and a
    // complete level holds the monster idle whatever its state.
    if (state == MonsterState::Idle)
        state = MonsterState::None;
    levelCompleteIdle = World().LevelCompleteFlag();
    const Countdown& lying = body.countdowns[LyingDead];
    if (state == MonsterState::Fallen && lying.value < lying.period / 2.0f)
        m.position.y -= kSinkSpeed * dt;
    if ((state == MonsterState::Moving || Idle()) && !Killed())
        Walk(dt);

    const AnimatedModel& hero = World().Hero();
    const Vector3 toHero = hero.motion.position - m.position;
    const float heroDistanceSquared = Dot(toHero, toHero);
    if (state != MonsterState::Dead)
        ChooseState(heroDistanceSquared);
    if (state == MonsterState::Attacking)
        Strike(heroDistanceSquared);
    if (!Killed() && (World().HeroHealth() < 1 || HeroDying(hero)))
        SetState(MonsterState::Idle);
    // One strike per play of "hit1": the next is allowed once it wraps.
    if (body.countdowns[StrikeTimer].value == 0.0f && body.wrapped)
        armed = true;
    Animate();
    m.TurnToward(m.secondAxis, m.position + kUpright);
    body.UpdateModel(dt);
}

void Monster::Walk(float dt)
{
    MotionFrame& m = body.motion;
    replanTimer += dt;
    LocateCell();
    const float step = dt * speed;
    if (HorizontalDistanceSquared(m.position, waypoint) < step * step && pathLength <= 1 &&
        replanTimer > kReplanPause) {
        replanTimer = 0.0f;
        ChooseTarget();
        // A goal on the monster's side that it cannot reach (a pocket behind
        // walls) would leave it pacing its fallback step for ever: it comes
        // straight for the hero's own cell instead.
        if (!FindPath(goalRow, goalCol)) {
            const GridCell hero = World().HeroCell();
            FindPath(hero.row, hero.column);
        }
    }
    FollowPath(dt);
    const Vector3 d = Normalize(waypoint - m.position);
    if (Idle())
        return;
    const Vector3 f = m.firstAxis;
    m.TurnToward(f, m.position + f + (d + Vector3{0.1f, 0.0f, 0.1f} - f) * (dt * kTurnRate) +
                        Vector3{0.001f, 0.001f, 0.001f});
    m.position.x += dt * d.x * speed;
    m.position.z += dt * d.z * speed;
}

void Monster::ChooseState(float heroDistanceSquared)
{
    const bool levelComplete = World().LevelCompleteFlag();
    const bool heroNear = heroDistanceSquared < kReach * kReach;
    const bool fallen = state == MonsterState::Fallen;
    if (!fallen && !Idle() && state != MonsterState::Attacking && pathLength <= 2) {
        SetState(MonsterState::Idle);
        if (!levelComplete && !heroNear)
            SetState(MonsterState::Moving);
    }
    if (!fallen && !levelComplete && state != MonsterState::Attacking && Idle() && pathLength > 2)
        SetState(MonsterState::Moving);
    if (!fallen && !levelComplete && heroNear) {
        if (state != MonsterState::Attacking) {
            body.countdowns[StrikeTimer].Start(kStrikeWindup, 0);
            armed = true;
        }
        SetState(MonsterState::Attacking);
    }
    if (!fallen && !Idle() && !levelComplete && !heroNear && state != MonsterState::Moving)
        SetState(MonsterState::Moving);
}

void Monster::Strike(float heroDistanceSquared)
{
    MotionFrame& m = body.motion;
    const AnimatedModel& hero = World().Hero();
    m.TurnToward(m.firstAxis, hero.motion.position);
    m.TurnToward(m.secondAxis, m.position + kUpright);
    if (body.countdowns[StrikeTimer].value < kStrikeMoment && armed && !ReturnGuardHolds(hero) &&
        heroDistanceSquared < kStrikeReach * kStrikeReach) {
        armed = false;
        if (!World().GodActive())
            World().HurtHero(kickPower);
    }
}

void Monster::Animate()
{
    if (state == MonsterState::Moving)
        SelectIfNew(body, "run1");
    if (state == MonsterState::Attacking)
        SelectIfNew(body, "hit1");
    if (state == MonsterState::Dead && body.wrapped) {
        SetState(MonsterState::Fallen);
        body.countdowns[LyingDead].Start(kLyingTime, 0);
    }
    if (state == MonsterState::Fallen)
        SelectIfNew(body, "death_back1");
    if (state == MonsterState::Dead)
        SelectIfNew(body, "die_back1");
    if (Idle())
        SelectIfNew(body, "idle1");
}

} // namespace kollo2
