/*
 * Chooses and orders the blocks drawn in a frame. BlocksToDraw keeps the blocks of the requested
 * group and drops those whose sphere SphereInView puts outside the view frustum. When sorting is
 * on, it orders the rest from near to far. A block without a usable bound counts as not standing
 * on the floor and is never culled.
 */
#include "game/block_order.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kollo2 {

bool SphereInView(const Matrix4& viewProjection, const Vector3& centre, float radius)
{
    // Row vectors: clip = (p, 1) * M, so the planes are sums of M's columns;
    // depth runs from 0 to w.
    const auto& m = viewProjection.m;
    auto column = [&m](int c, float sign) {
        return std::array<float, 4>{sign * m[0][c], sign * m[1][c], sign * m[2][c], sign * m[3][c]};
    };
    auto sum = [](std::array<float, 4> a, const std::array<float, 4>& b) {
        for (int i = 0; i < 4; ++i)
            a[i] += b[i];
        return a;
    };
    const std::array<float, 4> w = column(3, 1.0f);
    // The planes are, in order, left, right, bottom, top, near (depth at least 0) and far (depth
    // at most w).
    const std::array<std::array<float, 4>, 6> planes = {
        sum(w, column(0, 1.0f)), sum(w, column(0, -1.0f)), sum(w, column(1, 1.0f)),
        sum(w, column(1, -1.0f)), column(2, 1.0f), sum(w, column(2, -1.0f)),
    };
    for (const auto& p : planes) {
        // Scaling the radius by the normal's length makes this a distance test. With the identity,
        // the left plane is (1, 0, 0, 1), and a sphere at x = -3 with radius 1 gives -2 < -1, so
        // it is outside.
        const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius * length)
            return false;
    }
    return true;
}

std::vector<Block*> BlocksToDraw(std::span<const std::unique_ptr<Block>> blocks, const BlockBounds* bounds,
                                 const Matrix4& viewProjection, const Vector3& eye, const SceneShortcuts& shortcuts,
                                 BlockGroup group)
{
    struct Candidate {
        Block* block;
        float distance;
    };
    std::vector<Candidate> chosen;
    chosen.reserve(blocks.size());
    for (const std::unique_ptr<Block>& block : blocks) {
        const BlockBound* bound = nullptr;
        if (bounds) {
            auto found = bounds->find(block.get());
            if (found != bounds->end() && found->second.bounded)
                bound = &found->second;
        }
        const bool standing = bound && bound->standsOnFloor;
        if ((group == BlockGroup::StandingOnFloor && !standing) || (group == BlockGroup::NotStandingOnFloor && standing))
            continue;
        if (shortcuts.cullBlocks && bound && !SphereInView(viewProjection, bound->centre, bound->radius))
            continue;
        // Distance is taken from the sphere's centre, or from the block's position when there is
        // no bound.
        const Vector3 at = bound ? bound->centre : block->frame.position;
        chosen.push_back({block.get(), (at - eye).Length()});
    }
    // stable_sort keeps the blocks' own order among equal distances; without sorting, that order
    // holds for all blocks.
    if (shortcuts.sortBlocks)
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<Block*> order;
    order.reserve(chosen.size());
    for (const Candidate& c : chosen)
        order.push_back(c.block);
    return order;
}

} // namespace kollo2
