/*
 * Converts a block of PCM into interleaved stereo floats at the mixer's rate. It checks the
 * format, works out the output length by rounding up, and builds each output frame by linear
 * interpolation between two neighbouring source frames. A mono source feeds both sides from
 * channel 0. Unsupported or empty input gives an empty buffer, never a null pointer.
 */
#include "platform/audio_convert.h"

namespace kollo2 {

namespace {
float SampleAt(const PcmFormat& format, std::span<const uint8_t> data, size_t frame, int channel)
{
    // 8-bit samples are unsigned and centred on 128, so 0 maps to -1.0 and 128 to 0. 16-bit
    // samples are little-endian signed values divided by 32768.
    size_t offset = frame * format.FrameBytes() + size_t(channel) * (format.bitsPerSample / 8u);
    if (format.bitsPerSample == 8)
        return (float(data[offset]) - 128.0f) / 128.0f;
    auto value = static_cast<int16_t>(uint16_t(data[offset]) | uint16_t(data[offset + 1]) << 8);
    return float(value) / 32768.0f;
}
} // namespace

std::shared_ptr<const MixSamples> ConvertToMix(const PcmFormat& format, std::span<const uint8_t> data,
                                               int mixRate)
{
    auto result = std::make_shared<MixSamples>();
    bool supported = format.IsPcm() && (format.channels == 1 || format.channels == 2) &&
                     (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.sampleRate > 0 &&
                     mixRate > 0;
    if (!supported)
        return result;
    // A trailing partial frame is ignored. FrameBytes cannot be zero here, because the format
    // checks above have passed.
    size_t inFrames = data.size() / format.FrameBytes();
    if (inFrames == 0)
        return result;
    // Output frames = ceil(inFrames × mixRate / sampleRate), computed in 64 bits; 3 frames at
    // 22050 Hz into a 44100 Hz mixer give 6.
    size_t outFrames = size_t((uint64_t(inFrames) * uint64_t(mixRate) + format.sampleRate - 1) / format.sampleRate);
    result->stereo.resize(outFrames * 2);
    double step = double(format.sampleRate) / double(mixRate);
    int rightChannel = format.channels == 2 ? 1 : 0;
    for (size_t i = 0; i < outFrames; ++i) {
        double position = double(i) * step;
        size_t first = size_t(position);
        // Guards against reading past the data. With 3 frames upsampled to 6, step 0.5, the last
        // output has position 2.5: first is 2 and second is clamped to 2, so the last sample is
        // held.
        if (first >= inFrames)
            first = inFrames - 1;
        size_t second = first + 1 < inFrames ? first + 1 : first;
        float fraction = float(position - double(first));
        for (int side = 0; side < 2; ++side) {
            int channel = side == 0 ? 0 : rightChannel;
            float a = SampleAt(format, data, first, channel);
            float b = SampleAt(format, data, second, channel);
            result->stereo[i * 2 + size_t(side)] = a + (b - a) * fraction;
        }
    }
    return result;
}

} // namespace kollo2
