#pragma once
// How the game hands freed memory back to the system. Textures come and go at
// every level start, and the driver's vertex buffers (1 MB each) several times
// a frame; left to its own devices the C library serves such blocks from its
// main heap once the first is freed, and over a long game the heap climbs in
// a sawtooth.

#include <cstddef>

namespace kollo2 {

// Large blocks get their own mappings, returned whole when freed. Once, at start.
void KeepLargeBlocksMapped();

// Gives back what the heap holds free, as after a level's objects are gone.
void ReturnFreeMemory();

// What the process holds allocated right now: the heap's blocks in use and the
// large blocks in mappings of their own. A leak shows here, whatever the
// heap's free space and the driver's page cache do to the resident size.
std::size_t HeapInUseBytes();

} // namespace kollo2
