#include "actors/blocks/hazard_block.h"

#include <cmath>

namespace kollo2 {

namespace {
constexpr float kFlameHeight = 15.0f;
constexpr float kPatrolSpeed = 50.0f;

Vector3 VelocityOf(int travelCode)
{
    switch (travelCode) {
    case 1: return {kPatrolSpeed, 0.0f, 0.0f};
    case 2: return {-kPatrolSpeed, 0.0f, 0.0f};
    case 3: return {0.0f, 0.0f, kPatrolSpeed};
    case 4: return {0.0f, 0.0f, -kPatrolSpeed};
    default: return {};
    }
}
} // namespace

void HazardBlock::Init(const BlockDescription& description, float x, float y, float z)
{
    MeshBlock::Init(description, x, y, z);
    texture = TextureOf(description);
    effects.push_back(Flame(false));
    breakable = 0;
    travelCode = description.kindType;
    cycleTime = description.maxTime;
    // Each grate starts somewhere in its cycle, to the millisecond. A cycle
    // shorter than a millisecond has nowhere to start but its beginning.
    int lastMillisecond = static_cast<int>(std::trunc(cycleTime * 1000.0f)) - 1;
    timer = lastMillisecond > 0 ? static_cast<float>(World().Random(0, lastMillisecond)) * 0.001f : 0.0f;
    LocateCell();
    velocity = VelocityOf(travelCode);
}

void HazardBlock::Rebuild()
{
    Block::Rebuild();
    effects = {Flame(true)};
}

SpriteEffect HazardBlock::Flame(bool depth)
{
    return FlatSprite(World(), frame.position + Vector3{0.0f, kFlameHeight, 0.0f}, texture, depth);
}

void HazardBlock::Update(float dt)
{
    Block::Update(dt);
    timer -= dt;
    if (timer <= 0.0f)
        timer = cycleTime;
    float burning = cycleTime / 3.0f;
    effects.front().visible = timer <= burning;
    if (timer < burning)
        HurtHeroOnCell();
    if (travelCode != 0)
        Travel(dt);
}

void HazardBlock::Travel(float dt)
{
    // Without time to move, a grate standing in a taken cell could never leave it.
    if (dt <= 0.0f || velocity == Vector3{})
        return;
    LocateCell();
    Move(velocity * dt);
    if (CellIsFree(row, col))
        return;
    // Turn back and keep going until the step starts from a free cell. The
    // walk back is bounded by the grid's length, so a grate boxed in by taken
    // cells cannot hold up the frame for ever.
    velocity = -velocity;
    int steps = static_cast<int>(GridSize * CellSize / (velocity.Length() * dt)) + 1;
    do {
        LocateCell();
        Move(velocity * dt);
    } while (!CellIsFree(row, col) && --steps > 0);
}

void HazardBlock::Move(const Vector3& step)
{
    frame.position += step;
    for (XMesh& mesh : meshes)
        mesh.motion.position += step;
    for (SpriteEffect& effect : effects)
        effect.motion.position += step;
}

} // namespace kollo2
