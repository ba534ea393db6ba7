#pragma once
// Counts the program's calls of operator new, so a test can show that a piece
// of the frame allocates nothing. The whole test program counts through it.

namespace kollo2 {

long AllocationCount();

} // namespace kollo2
