#include "platform/process_memory.h"

#include <malloc.h>

namespace kollo2 {

void KeepLargeBlocksMapped()
{
    // The C library's own default; setting it explicitly stops the library
    // raising it each time a mapped block is freed.
    constexpr int LargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

void ReturnFreeMemory()
{
    malloc_trim(0);
}

} // namespace kollo2
