#include "platform/process_memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

namespace kollo2 {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool OwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool OwnAllocator = true;
#else
constexpr bool OwnAllocator = false;
#endif
#else
constexpr bool OwnAllocator = false;
#endif

// Left alone, freeing a 16 MB mapped block raises the library's threshold to
// 16 MB, and the next 8 MB block comes out of the main heap. (Sizes far above
// anything the other tests leave free in the heap, which would serve it first.)
TEST(ProcessMemory, ALargeBlockStillGetsItsOwnMappingAfterALargerOneWasFreed)
{
    if (OwnAllocator)
        GTEST_SKIP() << "the address sanitizer brings its own allocator";
    KeepLargeBlocksMapped();
    void* larger = std::malloc(16 << 20);
    ASSERT_NE(larger, nullptr);
    std::free(larger);
    const size_t mappedBefore = mallinfo2().hblks;
    void* large = std::malloc(8 << 20);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
    std::free(large);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}

} // namespace
} // namespace kollo2
