/*
 * Implements how each of the five effect group kinds starts and behaves per frame, built on
 * UpdateGroup, with UpdateEffectGroup dispatching on the kind. Emission is paced by the play
 * update's shared puff countdown: a piece is added only in a frame where that countdown fired.
 * Sparks and flares are also added only while countdown 1 has between 0 and 5 seconds left.
 * UpdateGroup clears alive once no child is left, so the spawn group sets alive itself and the
 * other groups need a child to stay alive. Blast debris also pushes scorch marks and flashes into
 * the context's shared lists.
 */
#include "render/effect_group_kinds.h"

#include "core/random.h"
#include "render/effect_catalogue.h"

namespace kollo2 {

namespace {
constexpr int kDebrisParticles = 16;
constexpr float kSpawnWait = 7.0f;
const Vector3 kFarAway{100000.0f, 100000.0f, 100000.0f};

bool PuffReloaded(const EffectContext& context) { return context.puffTimer.Fired(); }

bool EmitWindowOpen(const EffectGroup& group)
{
    float left = group.countdowns[1].value;
    // Take a countdown started for 8 seconds: it emits from 3 seconds in until it runs out. At 0
    // left the window is shut.
    return left > 0.0f && left < 5.0f;
}

SpriteParams SmokePuff(const Vector3& at, float halfSize, float duration)
{
    return AdditiveSprite(at, halfSize, "smoka", 13, duration, 1);
}

// A child nobody sees keeps a group alive until its smoke has played.
void AddHiddenSmoke(EffectGroup& group, const EffectContext& context)
{
    // Thirteen frames at 0.2 s keep the group alive for 2.6 seconds even if nothing else is added.
    AddChild(group, context, SmokePuff(kFarAway, 5, 0.2f));
}

const char* RandomFlareName() { return GameRandom::Range(0, 1) == 0 ? "carflr20" : "carflr10"; }

void LeaveLandingMarks(const GroupParticle& particle, const EffectContext& context)
{
    const Vector3 p = particle.motion.position;
    const Vector3 ground{p.x, -40.0f, p.z};
    // Scorch marks are left only inside the 0 to 2000 square in x and z. The flash and the burst
    // are added wherever the fragment lands.
    if (p.x > 0.0f && p.x < 2000.0f && p.z > 0.0f && p.z < 2000.0f) {
        SpriteParams mark = AdditiveSprite(ground, 50, "sled1", 1, 25.0f, 1);
        mark.extension = "tga";
        mark.destinationBlend = Blend::InvSrcAlpha;
        SpriteEffect decal = CreateSprite(context.device, context.sprites, mark);
        // Aims the mark's first axis at a point one unit above the ground point. The aim is nudged
        // by a tiny z so it is not exactly vertical.
        decal.motion.TurnToward(decal.motion.firstAxis, ground + Vector3{0.0f, 1.0f, 0.001f});
        // The mark shrinks at a twentieth of its half size: -2.5 each way for the 50-unit mark.
        SetSizeRates(decal, -0.05f * mark.halfWidth, -0.05f * mark.halfHeight);
        context.groundDecals.push_back(std::move(decal));
    }
    SpriteEffect flash = CreateSprite(context.device, context.sprites, AdditiveSprite(ground, 80, "carflr10", 1, 1.0f, 2));
    SetSizeRates(flash, -60, -60);
    context.singleEffects.push_back(std::move(flash));
    context.singleEffects.push_back(
        CreateSprite(context.device, context.sprites, AdditiveSprite(p, 50, "e1_a", 8, 0.05f, 1)));
}
} // namespace

EffectGroup CreateBlastDebris(const EffectContext& context, const Vector3& position)
{
    EffectGroup group;
    group.kind = EffectGroupKind::BlastDebris;
    group.motion.position = position;
    for (int i = 0; i < kDebrisParticles; ++i) {
        GroupParticle particle;
        particle.motion.position = position;
        // Targets spread -50..49 in x and z and 0..29 upward, so every fragment leaves level or
        // rising.
        int r1 = GameRandom::Range(0, 99), r2 = GameRandom::Range(0, 29), r3 = GameRandom::Range(0, 99);
        Vector3 target = position + Vector3{float(r1 - 50), float(r2), float(r3 - 50)};
        particle.motion.TurnToward(particle.motion.firstAxis, target);
        particle.motion.position += particle.motion.firstAxis * 30.0f;
        // flightTime runs from 0.3 to 0.99 s. It is the moment in the flight when the vertical
        // step turns from rising to falling.
        particle.flightTime = 0.3f + GameRandom::Range(0, 69) * 0.01f;
        group.particles.push_back(particle);
    }
    group.countdowns[1].Start(2.0f, 0);
    // The smoke is added after every particle is placed. Each puff therefore starts at its
    // fragment's pushed-out position and glides along its heading.
    for (const GroupParticle& particle : group.particles) {
        SpriteParams smoke = SmokePuff(particle.motion.position, 5, 0.05f);
        smoke.colorRate = {0, 0, 0, 100};
        smoke.direction = particle.motion.firstAxis;
        smoke.speed = 150;
        smoke.friction = 5;
        AddChild(group, context, smoke);
    }
    return group;
}

void UpdateBlastDebris(EffectGroup& group, float dt, const EffectContext& context)
{
    UpdateGroup(group, dt);
    const Countdown& flight = group.countdowns[1];
    // e is how far the 2-second flight has run. With flightTime 0.5, at e = 0.2 the step is -30 ×
    // 0.2 × (0.2 − 0.5) = +1.8 upward; at e = 0.8 it is -7.2.
    const float e = flight.period - flight.value;
    for (GroupParticle& particle : group.particles) {
        const Vector3 forward = particle.motion.firstAxis;
        // The vertical step is not scaled by dt: up while e < T, then ever faster down.
        particle.motion.position += Vector3{forward.x * 200.0f * dt, -30.0f * e * (e - particle.flightTime),
                                            forward.z * 200.0f * dt};
    }
    // Fragments trail smoke only while the flight countdown runs and the shared puff countdown
    // fired this frame. Fragments already below -50 get none.
    if (flight.Running() && PuffReloaded(context)) {
        for (const GroupParticle& particle : group.particles)
            if (particle.motion.position.y > -50.0f)
                AddChild(group, context, SmokePuff(particle.motion.position, 10, 0.1f));
    }
    // A fragment below the floor height of -40 is removed, and it leaves its marks exactly once,
    // in the update that takes it below.
    std::erase_if(group.particles, [&](const GroupParticle& particle) {
        if (particle.motion.position.y >= -40.0f)
            return false;
        LeaveLandingMarks(particle, context);
        return true;
    });
}

EffectGroup CreateSpawnGroup(const EffectContext& context, const Vector3& position)
{
    EffectGroup group;
    group.kind = EffectGroupKind::Spawn;
    group.spawnPosition = position;
    group.motion.position = position;
    group.countdowns[1].Start(kSpawnWait, 0);
    AddHiddenSmoke(group, context);
    SpriteEffect birth = CreateSprite(context.device, context.sprites, AdditiveSprite(position, 25, "born_effect", 4, 0.02f, 50));
    SetSizeRates(birth, 8, 8);
    context.singleEffects.push_back(std::move(birth));
    return group;
}

void UpdateSpawnGroup(EffectGroup& group, float dt)
{
    UpdateGroup(group, dt);
    // Testing Ready before Waiting keeps a stage from advancing twice in one update.
    if (group.spawnStage == SpawnStage::Ready)
        group.spawnStage = SpawnStage::Done;
    else if (group.spawnStage == SpawnStage::Waiting && !group.countdowns[1].Running())
        group.spawnStage = SpawnStage::Ready;
    // Its smoke ends long before the wait does: the group lives until it is done.
    group.alive = group.spawnStage != SpawnStage::Done;
}

EffectGroup CreateSparkSwirl(const Vector3& position)
{
    EffectGroup group;
    group.kind = EffectGroupKind::SparkSwirl;
    group.motion.position = position;
    return group;
}

void UpdateSparkSwirl(EffectGroup& group, float dt, const MotionFrame& camera, const EffectContext& context)
{
    MotionFrame& frame = group.motion;
    // Each update the first axis is turned to the camera and the frame is spun about it by 4 × dt,
    // so the pattern faces the viewer while turning.
    frame.TurnToward(frame.firstAxis, camera.position);
    frame.RotateAbout(frame.firstAxis, 4.0f * dt);
    if (EmitWindowOpen(group) && PuffReloaded(context)) {
        Vector3 offset{float(GameRandom::Range(-500, 499)), float(GameRandom::Range(-500, 499)),
                       float(GameRandom::Range(-500, 499))};
        SpriteParams spark = AdditiveSprite(frame.position + offset, 15, RandomFlareName(), 1, 5.0f, 1);
        spark.color = {200, 200, 200, 200};
        spark.colorRate = {0, 0, 0, 50};
        // The speed is the pull towards the spark's point; the sprite has no glide direction.
        spark.speed = float(GameRandom::Range(300, 599));
        AddChild(group, context, spark, offset);
        SetSizeRates(group.children.back().sprite, -4, -4);
    }
    for (GroupChild& child : group.children) {
        MotionFrame& spark = child.sprite.motion;
        // The anchor is read in the group's current axes, so a spark's target point turns with the
        // frame. Its x runs along the third axis, y along the second and z along the first.
        const Vector3 point = frame.position + frame.thirdAxis * child.anchor.x + frame.secondAxis * child.anchor.y +
                              frame.firstAxis * child.anchor.z;
        // Within 200 units of the centre the speed loses dt of itself per update, e.g. 400 at dt
        // 0.02 drops to 392.
        if ((spark.position - frame.position).Length() < 200.0f)
            spark.linearSpeed -= spark.linearSpeed * dt;
        // Once under 10 the spark stops and is pinned to its point, following the frame's turn
        // from then on.
        if (spark.linearSpeed < 10.0f) {
            spark.linearSpeed = 0.0f;
            spark.position = point;
            continue;
        }
        spark.position += Normalize(point - spark.position) * spark.linearSpeed * dt;
    }
    UpdateGroup(group, dt);
}

EffectGroup CreateFlareWhirl(const Vector3& position)
{
    EffectGroup group;
    group.kind = EffectGroupKind::FlareWhirl;
    group.motion.position = position;
    return group;
}

void UpdateFlareWhirl(EffectGroup& group, float dt, const EffectContext& context)
{
    const Vector3 centre = group.motion.position;
    if (EmitWindowOpen(group) && PuffReloaded(context)) {
        int r1 = GameRandom::Range(0, 39), r2 = GameRandom::Range(0, 39);
        SpriteParams flare =
            AdditiveSprite(centre + Vector3{float(r1 - 20), -20.0f, float(r2 - 20)}, 10, RandomFlareName(), 1, 3.0f, 1);
        flare.colorRate = {0, 0, 0, 100};
        flare.direction = {0, 1, 0};
        flare.speed = float(GameRandom::Range(150, 419));
        flare.friction = 0.01f;
        AddChild(group, context, flare);
    }
    for (GroupChild& child : group.children) {
        Vector3& p = child.sprite.motion.position;
        MotionFrame carrier;
        // The carrier sits on the centre's vertical line at the flare's height and points at the
        // flare. It is turned by 3 × dt about y, and the flare is placed at distance × (1 + dt)
        // along the new heading. The flare thus moves round and outward, e.g. 10 units out at dt
        // 0.02 becomes 10.2.
        carrier.position = {centre.x, p.y, centre.z};
        carrier.TurnToward(carrier.firstAxis, p);
        carrier.RotateAbout({0, 1, 0}, 3.0f * dt);
        const float distance = (p - carrier.position).Length();
        p = carrier.position + carrier.firstAxis * (distance + distance * dt);
    }
    UpdateGroup(group, dt);
}

EffectGroup CreateExhaustTrail(const EffectContext& context, const Vector3& ownerPosition)
{
    EffectGroup group;
    group.kind = EffectGroupKind::ExhaustTrail;
    group.motion.position = ownerPosition;
    group.ownerPosition = group.lastOwnerPosition = ownerPosition;
    AddHiddenSmoke(group, context);
    return group;
}

void UpdateExhaustTrail(EffectGroup& group, float dt, const EffectContext& context)
{
    const Vector3 owner = group.ownerPosition;
    // Every child, the hidden smoke included, is shifted by the owner's move since the last
    // update, so the puffs keep their place relative to the flyer.
    const Vector3 moved = owner - group.lastOwnerPosition;
    for (GroupChild& child : group.children)
        child.sprite.motion.position += moved;
    group.motion.position = owner;
    // A puff is added only in frames where the shared puff countdown fired, so the trail's density
    // follows that countdown.
    if (PuffReloaded(context)) {
        AddChild(group, context, ExhaustPuffParams(owner));
        SetSizeRates(group.children.back().sprite, ExhaustPuffShrinkRate, ExhaustPuffShrinkRate);
    }
    UpdateGroup(group, dt);
    // This is recorded after the update so the next one moves the children by the owner's next
    // step only.
    group.lastOwnerPosition = owner;
}

void UpdateEffectGroup(EffectGroup& group, float dt, const MotionFrame& camera, const EffectContext& context)
{
    switch (group.kind) {
    case EffectGroupKind::BlastDebris: UpdateBlastDebris(group, dt, context); break;
    case EffectGroupKind::Spawn: UpdateSpawnGroup(group, dt); break;
    case EffectGroupKind::SparkSwirl: UpdateSparkSwirl(group, dt, camera, context); break;
    case EffectGroupKind::FlareWhirl: UpdateFlareWhirl(group, dt, context); break;
    case EffectGroupKind::ExhaustTrail: UpdateExhaustTrail(group, dt, context); break;
    }
}

} // namespace kollo2
