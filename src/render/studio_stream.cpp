/*
 * Finds animation values in run-length streams and works out which cells posing reads for a frame
 * and the frame after it. FindRun walks the run headers to the run that covers a frame, and
 * RotationCells and PositionCells turn that position into cell indices. StreamReadable repeats the
 * same walk and the same cell choices for every posed frame.
 */
#include "render/studio_stream.h"

#include <algorithm>

namespace kollo2 {

namespace studio {

bool FindRun(const uint8_t* stream, int64_t cells, int64_t frame, RunPosition& out)
{
    int64_t header = 0;
    int64_t offset = frame;
    while (header < cells) {
        int valid = stream[2 * header];
        int total = stream[2 * header + 1];
        // A run covers offsets 0 to total - 1. For example, with runs (valid 2, total 5) and
        // (valid 1, total 3), frame 6 fails 5 > 6, so offset becomes 1 and header becomes 3, and
        // then 3 > 1 finds it.
        if (total > offset) {
            out = {header, offset, valid, total};
            return true;
        }
        offset -= total;
        header += valid + 1;
    }
    return false;
}

CellPair RotationCells(const RunPosition& run)
{
    int64_t k = run.offset;
    int64_t h = run.header;
    int64_t afterRun = h + run.valid + 2; // first value of the next run
    if (run.valid > k) {
        if (run.valid > k + 1)
            return {h + k + 1, h + k + 2};
        // At the last stored value, the next frame repeats that value while the run has frames
        // left, else it interpolates toward the next run's first value. Past valid, the same holds
        // for the run's last value.
        return {h + k + 1, run.total > k + 1 ? h + k + 1 : afterRun};
    }
    return {h + run.valid, run.total > k + 1 ? h + run.valid : afterRun};
}

CellPair PositionCells(const RunPosition& run)
{
    int64_t k = run.offset;
    int64_t h = run.header;
    if (run.valid > k)
        return {h + k + 1, run.valid > k + 1 ? h + k + 2 : -1};
    // In the repeat stretch, the second cell is the next run's first value only when this offset
    // is the run's final frame.
    return {h + run.valid, run.total <= k + 1 ? h + run.valid + 2 : -1};
}

bool StreamReadable(const uint8_t* stream, int64_t cells, int64_t lastFrame, bool rotation)
{
    int64_t header = 0;
    int64_t base = 0; // first frame of the current run
    while (header < cells) {
        int valid = stream[2 * header];
        int total = stream[2 * header + 1];
        int64_t lastOffset = lastFrame - base;
        bool finalRun = total > lastOffset;
        int64_t highest = finalRun ? lastOffset : total - 1;
        // The cells read grow with the offset inside each stretch that ends at
        // valid - 2, valid - 1 or the last offset, so those offsets bound them all.
        for (int64_t k : {int64_t{valid} - 2, int64_t{valid} - 1, highest}) {
            if (highest < 0)
                break;
            // For example, valid 3, total 5 and a run holding lastFrame at offset 4 checks offsets
            // 1, 2 and 4.
            RunPosition run{header, std::clamp<int64_t>(k, 0, highest), valid, total};
            CellPair pair = rotation ? RotationCells(run) : PositionCells(run);
            if (std::max(pair.first, pair.second) >= cells)
                return false;
        }
        if (finalRun)
            return true;
        base += total;
        header += valid + 1;
    }
    return false;
}

} // namespace studio

} // namespace kollo2
