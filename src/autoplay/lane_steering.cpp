/*
 * Turns the second cell of a route into at most one arrow key. The hero is first brought back onto
 * the middle of the lane it must travel, then moved toward that next cell. Without a next cell, it
 * centres on its own cell.
 */
#include "autoplay/lane_steering.h"

#include <cmath>

namespace kollo2 {

namespace {
// Toward the middle of the cell along x (rows).
HeldKeys CentreRow(float offsetX)
{
    HeldKeys keys;
    (offsetX > 0.0f ? keys.up : keys.down) = true;
    return keys;
}

HeldKeys CentreColumn(float offsetZ)
{
    HeldKeys keys;
    (offsetZ > 0.0f ? keys.left : keys.right) = true;
    return keys;
}
} // namespace

HeldKeys SteerAlong(const PlaySnapshot& seen, const std::vector<GridCell>& path)
{
    const bool offRow = std::fabs(seen.offsetX) > LaneTolerance;
    const bool offColumn = std::fabs(seen.offsetZ) > LaneTolerance;
    // An empty or one-cell path centres along x first, then along z; within LaneTolerance on both,
    // no key is held.
    if (path.size() < 2) {
        if (offRow)
            return CentreRow(seen.offsetX);
        if (offColumn)
            return CentreColumn(seen.offsetZ);
        return {};
    }
    const int rowStep = path[1].row - seen.heroRow;
    const int colStep = path[1].column - seen.heroCol;
    HeldKeys keys;
    // Moving along rows needs the hero on the column's middle, so a z offset past LaneTolerance
    // returns only the centring key this frame.
    if (rowStep != 0) {
        if (offColumn)
            return CentreColumn(seen.offsetZ);
        (rowStep > 0 ? keys.down : keys.up) = true;
    } else if (colStep != 0) {
        if (offRow)
            return CentreRow(seen.offsetX);
        (colStep > 0 ? keys.right : keys.left) = true;
    }
    return keys;
}

} // namespace kollo2
