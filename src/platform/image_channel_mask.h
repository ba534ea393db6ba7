#pragma once
// One colour channel packed in a 16- or 32-bit pixel under a bit mask, as BMP
// bit fields and 16-bit TGA pixels store it, scaled to 0..255.
#include <bit>
#include <cstdint>

namespace kollo2 {

class ChannelMask {
public:
    explicit ChannelMask(uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_)
    {
    }

    bool Empty() const { return mask_ == 0; }
    // Rounded to the nearest of 0..255, so that a full channel gives 255.
    uint8_t Of(uint32_t pixel) const
    {
        if (max_ == 0)
            return 0;
        const uint64_t value = (pixel & mask_) >> shift_;
        return uint8_t((value * 255 + max_ / 2) / max_);
    }

private:
    uint32_t mask_;
    int shift_;
    uint32_t max_;
};

} // namespace kollo2
