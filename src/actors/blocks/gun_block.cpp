/*
 * Kind 4 turret: Init builds the post and gun models and picks a first lane. Update turns the gun
 * toward aim by at most one step per frame. Once the gun is within one step and the aim countdown
 * has run out, Update restarts the countdown and, by chance, fires a ball or picks a new lane.
 */
#include "actors/blocks/gun_block.h"

#include <algorithm>
#include <cmath>

#include "render/effect_catalogue.h"
#include "render/texture_cache.h"

namespace kollo2 {

namespace {
constexpr float kTurnRate = 2.0f; // radians per second
constexpr float kFireBallSpeed = 400.0f;
} // namespace

float GunFirePeriod(int levelNumber)
{
    // Level 1 gives 0.5 / 2^0.25 ≈ 0.42 s; level 40 gives 0.5 / 80^0.25 ≈ 0.17 s.
    return 0.5f / std::pow(2.0f * static_cast<float>(levelNumber), 0.25f);
}

void GunBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    Reset();
    models.clear();
    BlockWorld& world = World();
    // This order fixes the indices: the post at models[0] and the gun at models[1], which Gun()
    // relies on.
    for (const char* name : {"gun_post1.mdl", "gun1.mdl"}) {
        auto& model = models.emplace_back(std::make_unique<AnimatedModel>());
        model->Initialise(world.GetDevice(), world.Models(), world.Textures().model, name, x, y, z);
    }
    Place(description, x, y, z);
    // Both models sit 20 units below the block's position.
    const Vector3 mount = frame.position - Vector3{0.0f, 20.0f, 0.0f};
    models[0]->motion.position = mount;
    AnimatedModel& gun = Gun();
    gun.motion.position = mount;
    gun.motion.firstAxis = frame.firstAxis;
    gun.motion.secondAxis = frame.secondAxis;
    gun.motion.thirdAxis = frame.thirdAxis;
    firePeriod = GunFirePeriod(world.LevelNumber());
    gun.countdowns[AimCheck].Start(firePeriod, 6);
    ChooseAim();
    breakable = description.breakable;
}

void GunBlock::Update(float dt)
{
    Block::Update(dt);
    AnimatedModel& gun = Gun();
    MotionFrame& m = gun.motion;
    // When a sequence wraps, the gun falls back to idle, which ends a shoot1 started by Fire.
    if (gun.wrapped)
        gun.SelectSequence("idle1");
    const float step = kTurnRate * dt;
    Countdown& check = gun.countdowns[AimCheck];
    if (AngleToAim() < step && check.value == 0.0f) {
        check.Start(firePeriod, 2);
        // One check in five fires; of the rest, one in five picks a new lane, so about 16 checks
        // in 100 re-aim and the others wait for the next period.
        if (World().Random(0, 4) == 1)
            Fire();
        else if (World().Random(0, 4) == 1)
            ChooseAim();
    }
    // Keeps the gun's up axis near +y, tilted slightly by the (1, 100, 1) target, before the turn.
    m.TurnToward(m.secondAxis, m.position + Vector3{1.0f, 100.0f, 1.0f});
    if (AngleToAim() >= step) {
        // The small offset keeps the turning axis defined when the gun faces
        // exactly away from its aim.
        m.RotateAbout(Normalize(Cross(aim, m.firstAxis + Vector3{0.01f, 0.0f, 0.01f})), step);
        // If the gun is still more than one step off, it stays partly turned this frame; otherwise
        // it falls through and snaps exactly onto aim.
        if (AngleToAim() >= step)
            return;
    }
    m.TurnToward(m.firstAxis, m.position + aim);
}

float GunBlock::AngleToAim()
{
    float cosine = Dot(Normalize(aim), Normalize(Gun().motion.firstAxis));
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

void GunBlock::ChooseAim()
{
    struct Lane {
        int rowStep, colStep;
        Vector3 direction;
    };
    // Row steps move along x and column steps along z: row - 1 aims at -x, col + 1 aims at +z, and
    // so on.
    static constexpr Lane kLanes[] = {
        {-1, 0, {-1.0f, 0.0f, 0.0f}}, {0, 1, {0.0f, 0.0f, 1.0f}}, {1, 0, {1.0f, 0.0f, 0.0f}}, {0, -1, {0.0f, 0.0f, -1.0f}}};
    std::vector<Vector3> open;
    for (const Lane& lane : kLanes)
        if (CellIsFree(row + lane.rowStep, col + lane.colStep))
            open.push_back(lane.direction);
    // With no free neighbour the previous aim stays, which is zero if no lane was ever found.
    if (!open.empty())
        aim = open[static_cast<size_t>(World().Random(0, static_cast<int>(open.size()) - 1))];
}

void GunBlock::Fire()
{
    AnimatedModel& gun = Gun();
    gun.SelectSequence("shoot1");
    const Vector3 first = gun.motion.firstAxis;
    BlockWorld& world = World();
    SpriteEffect ball = CreateSprite(world.GetDevice(), world.Textures().sprite,
                                     FireBallParams(gun.motion.position + Vector3{first.x, 1.6f, first.z} * 40.0f));
    ball.motion.TurnToward(ball.motion.firstAxis, ball.motion.position + first);
    ball.motion.flightSpeed = kFireBallSpeed;
    // From here on GunProjectiles owns the ball.
    world.AddGunProjectile(ball);
}

} // namespace kollo2
