#include "platform/process_memory.h"

#include <malloc.h>

namespace kollo2 {

void KeepLargeBlocksMapped()
{
    // The C library's own default threshold; setting it explicitly stops the
    // library raising it each time a mapped block is freed.
    constexpr int LargeBlockBytes = 128 * 1024;
    // Setting it also pins the heap's trim threshold at its default of 128 KB,
    // which shrinks and regrows the heap a dozen times a frame around the
    // renderer's per-frame work. A level start trims the heap anyway.
    constexpr int KeptFreeAtTopBytes = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptFreeAtTopBytes);
}

void ReturnFreeMemory()
{
    malloc_trim(0);
}

std::size_t HeapInUseBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace kollo2
