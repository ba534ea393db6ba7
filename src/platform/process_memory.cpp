#include "platform/process_memory.h"

#include <malloc.h>

#include <cstddef>

// Under the address sanitizer its own allocator serves every block, and the C
// library's heap figures read zero.
#if defined(__SANITIZE_ADDRESS__)
#define KOLLO2_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLLO2_SANITIZER_ALLOCATOR 1
#endif
#endif
#ifdef KOLLO2_SANITIZER_ALLOCATOR
// The sanitizer runtime's own count (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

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
#ifdef KOLLO2_SANITIZER_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace kollo2
