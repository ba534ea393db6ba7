#pragma once
// How the game hands freed memory back to the system. Textures come and go at
// every level start, and the driver's vertex buffers (1 MB each) several times
// a frame; left to its own devices the C library serves such blocks from its
// main heap once the first is freed, and over a long game the heap climbs in
// a sawtooth.

namespace kollo2 {

// Large blocks get their own mappings, returned whole when freed. Once, at start.
void KeepLargeBlocksMapped();

// Gives back what the heap holds free, as after a level's objects are gone.
void ReturnFreeMemory();

} // namespace kollo2
