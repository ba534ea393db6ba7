#pragma once
// The run-length animation streams of studio models. A stream is a list of
// 16-bit cells: a run header (byte "valid", byte "total") followed by its
// "valid" values; the run covers "total" frames and repeats its last value for
// the frames beyond "valid". Posing and the load-time checks share these
// functions, so the checks cover exactly the cells posing reads.
#include <cstdint>

#include "render/studio_layout.h"

namespace kollo2 {

namespace studio {

// The run that holds a frame, and the frame's place in it.
struct RunPosition {
    int64_t header = 0; // cell index of the run header, from the stream start
    int64_t offset = 0; // the frame's index within the run
    int valid = 0;
    int total = 0;
};

// Cell indices, from the stream start, of the values for a frame and the next.
// second is -1 when the value is not interpolated.
struct CellPair {
    int64_t first;
    int64_t second;
};

// Walks from the first run to the one covering frame k. False when the walk
// would leave the cells available.
bool FindRun(const uint8_t* stream, int64_t cells, int64_t frame, RunPosition& out);

CellPair RotationCells(const RunPosition& run);
CellPair PositionCells(const RunPosition& run);

// True when posing any frame from 0 to lastFrame reads only cells inside the
// stream's image.
bool StreamReadable(const uint8_t* stream, int64_t cells, int64_t lastFrame, bool rotation);

inline int16_t CellValue(const uint8_t* stream, int64_t index) { return ReadShort(stream + 2 * index); }

} // namespace studio

} // namespace kollo2
