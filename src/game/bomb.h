#pragma once
// The hero's bomb: a spinning, throbbing mesh on a cell with a spark above
// it. Countdown 0 is the fuse, countdown 1 the throb.
#include "render/sprite_effect.h"
#include "render/xmesh.h"

namespace kollo2 {

struct Bomb : XMesh {
    static constexpr int Fuse = 0;
    static constexpr int Throb = 1;

    SpriteEffect spark;
    int row = 0;
    int col = 0;
};

} // namespace kollo2
