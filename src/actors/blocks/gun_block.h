#pragma once
// Kind 4: a turret on a post. It turns toward one of the free cells beside
// it, checks its aim every fire period (shorter on later levels) and now and
// then shoots a fire ball down that lane or picks another lane.
#include "actors/blocks/block.h"

namespace kollo2 {

class GunBlock : public Block {
public:
    using Block::Block;
    void Init(const BlockDescription& description, float x, float y, float z) override;
    void Update(float dt) override;

    // The gun's countdown: it checks its aim when it runs out.
    static constexpr int AimCheck = 0;

    float firePeriod = 0.0f;
    Vector3 aim;     // a lane direction, or zero while there is none

    // The post is models[0], the gun models[1].
    AnimatedModel& Gun() { return *models[1]; }

private:
    void ChooseAim();
    void Fire();
    float AngleToAim();
};

// Seconds between aim checks on a level: 0.42 on level 1, 0.25 on level 8.
float GunFirePeriod(int levelNumber);

} // namespace kollo2
