#pragma once
// How the game hands freed memory back to the system. Textures and level
// data come and go in large blocks at every level start; left to its own
// devices the C library starts serving such blocks from its main heap after
// the first one is freed, and a long game then holds the heap's high-water
// mark and a sawtooth above it.

namespace kollo2 {

// Large blocks get their own mappings, returned whole when freed. Once, at start.
void KeepLargeBlocksMapped();

// Gives back what the heap holds free, as after a level's objects are gone.
void ReturnFreeMemory();

} // namespace kollo2
