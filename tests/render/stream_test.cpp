// The run-length animation streams: which cells a frame reads, and the check
// that those reads stay inside the file.
#include <gtest/gtest.h>

#include <vector>

#include "support/model_builder.h"
#include "render/studio_stream.h"

using namespace kollo2;

using namespace studio;
using testmodel::Concat;
using testmodel::RunCells;

namespace {

struct Stream {
    std::vector<uint16_t> cells;
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(cells.data()); }
    int64_t Size() const { return static_cast<int64_t>(cells.size()); }
    RunPosition At(int64_t frame) const
    {
        RunPosition run;
        EXPECT_TRUE(FindRun(Data(), Size(), frame, run)) << "frame " << frame;
        return run;
    }
};

} // namespace

TEST(AnimationStream, FramesBeyondValidRepeatTheLastValueAndRunsFollowEachOther)
{
    // Run 1: values 10, 20 over 4 frames. Run 2: value 50 over 2 frames.
    Stream s{Concat({RunCells(2, 4, {10, 20}), RunCells(1, 2, {50})})};
    struct Case {
        int frame;
        int64_t rotFirst, rotSecond, posFirst, posSecond;
    };
    // Cell 0 is the first header, 1..2 its values, 3 the second header, 4 its value.
    for (Case c : std::vector<Case>{{0, 1, 2, 1, 2},   // interpolates 10 -> 20
                                    {1, 2, 2, 2, -1},  // last valid value, run goes on: holds
                                    {2, 2, 2, 2, -1},  // beyond valid: repeats 20
                                    {3, 2, 4, 2, 4},   // last frame of the run: toward the next run's 50
                                    {4, 4, 4, 4, -1},  // second run
                                    {5, 4, 6, 4, 6}}) {
        RunPosition run = s.At(c.frame);
        CellPair rot = RotationCells(run), pos = PositionCells(run);
        EXPECT_EQ(rot.first, c.rotFirst) << "frame " << c.frame;
        EXPECT_EQ(rot.second, c.rotSecond) << "frame " << c.frame;
        EXPECT_EQ(pos.first, c.posFirst) << "frame " << c.frame;
        EXPECT_EQ(pos.second, c.posSecond) << "frame " << c.frame;
    }
    EXPECT_EQ(CellValue(s.Data(), 2), 20);
}

TEST(AnimationStream, ReadableOnlyWhenEveryPosedFrameStaysInside)
{
    Stream whole{Concat({RunCells(2, 4, {10, 20}), RunCells(1, 2, {50})})};
    // Frames 0..4 never need the cell after the second run.
    EXPECT_TRUE(StreamReadable(whole.Data(), whole.Size(), 4, true));
    EXPECT_TRUE(StreamReadable(whole.Data(), whole.Size(), 4, false));
    // Frame 5, the last of the second run, reads one cell beyond it.
    EXPECT_FALSE(StreamReadable(whole.Data(), whole.Size(), 5, true));
    EXPECT_FALSE(StreamReadable(whole.Data(), whole.Size(), 5, false));
    // Frames beyond every run walk off the end.
    EXPECT_FALSE(StreamReadable(whole.Data(), whole.Size(), 7, false));
    // A header that promises more values than the stream holds.
    Stream lying{RunCells(5, 5, {1, 2})};
    EXPECT_TRUE(StreamReadable(lying.Data(), lying.Size(), 0, true)); // frame 0 reads only what is there
    EXPECT_FALSE(StreamReadable(lying.Data(), lying.Size(), 4, true));
    // Runs of zero frames only move along; they must still end inside.
    Stream empties{Concat({RunCells(0, 0, {}), RunCells(0, 0, {}), RunCells(1, 3, {7})})};
    EXPECT_TRUE(StreamReadable(empties.Data(), empties.Size(), 1, true));
    EXPECT_EQ(empties.At(1).header, 2);
}

// The check and the walk agree on every frame of a set of streams.
TEST(AnimationStream, CheckCoversEveryCellTheWalkReads)
{
    std::vector<std::vector<uint16_t>> streams = {
        Concat({RunCells(1, 1, {3}), RunCells(3, 3, {1, 2, 3}), RunCells(2, 5, {4, 5})}),
        Concat({RunCells(4, 4, {1, 2, 3, 4})}),
        Concat({RunCells(0, 2, {}), RunCells(1, 1, {9}), RunCells(2, 2, {1, 2})}),
    };
    for (const auto& cells : streams)
        for (int64_t last = 0; last < 12; ++last)
            for (bool rotation : {false, true}) {
                Stream s{cells};
                bool readable = StreamReadable(s.Data(), s.Size(), last, rotation);
                bool walkStays = true;
                for (int64_t k = 0; k <= last; ++k) {
                    RunPosition run;
                    if (!FindRun(s.Data(), s.Size(), k, run)) {
                        walkStays = false;
                        break;
                    }
                    CellPair pair = rotation ? RotationCells(run) : PositionCells(run);
                    walkStays = walkStays && std::max(pair.first, pair.second) < s.Size();
                }
                EXPECT_EQ(readable, walkStays) << "last " << last << " rotation " << rotation;
            }
}
