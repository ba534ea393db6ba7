// Where a sequence's animation records are found in the model's images.
#include <gtest/gtest.h>

#include <cstring>

#include "render/studio_pose.h"
#include "support/model_builder.h"

using namespace kollo2;

namespace {

void PutInt(std::vector<uint8_t>& bytes, size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// The file's two offsets each fit an int but their sum does not: it must come
// out as the offset the load checks measured, not a wrapped negative one.
TEST(LocateAnimation, OffsetsWhoseSumPassesTheIntRangeAddUpWithoutWrapping)
{
    std::vector<uint8_t> bytes = testmodel::BuildMain(testmodel::SimpleModel());
    studio::ModelImages images;
    images.main = bytes;
    const size_t group0 = static_cast<size_t>(studio::HeaderOf(images.main).GroupOffset());
    const size_t sequence0 = static_cast<size_t>(studio::HeaderOf(images.main).SequenceOffset());
    PutInt(bytes, group0 + 100, 1935958373);    // the group's data offset
    PutInt(bytes, sequence0 + 124, 1834775404); // the sequence's animation offset

    studio::AnimationBlock block = studio::LocateAnimation(images, 0);

    EXPECT_EQ(block.offset, size_t{1935958373} + size_t{1834775404});
    EXPECT_EQ(block.image.data(), bytes.data());
}

} // namespace
