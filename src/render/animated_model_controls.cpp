// Bone controllers, the mouth, blends and skins: settings stored as bytes.
#include <cmath>

#include "render/animated_model.h"

namespace kollo2 {

namespace {

struct Range {
    int32_t type;
    float start;
    float end;
};

// Brings a rotation into the controller's range the way the model compiler
// expects: a range under a full turn is reached by one step of 360 degrees,
// a full turn wraps into 0..360 when wrapFullTurn is set.
float FitRotation(const Range& range, float value, bool wrapFullTurn)
{
    if (!(range.type & studio::RotationTypes))
        return value;
    if (range.end < range.start)
        value = -value;
    if (range.start + 359.0f >= range.end) {
        float middle = (range.start + range.end) / 2.0f;
        if (value > middle + 180.0f)
            value -= 360.0f;
        if (value < middle - 180.0f)
            value += 360.0f;
    } else if (wrapFullTurn) {
        if (value > 360.0f)
            value -= 360.0f * std::trunc(value / 360.0f);
        else if (value < 0.0f)
            value += 360.0f * std::trunc(value / -360.0f + 1.0f);
    }
    return value;
}

// The setting 0..steps for the value; a range of zero width or a value that
// is not a number gives 0.
int Quantise(const Range& range, float value, int steps)
{
    float x = static_cast<float>(steps) * (value - range.start) / (range.end - range.start);
    if (!(x > 0.0f))
        return 0;
    if (x >= static_cast<float>(steps))
        return steps;
    return static_cast<int>(x);
}

float Represented(const Range& range, int setting, int steps)
{
    return range.start + static_cast<float>(setting) * (1.0f / static_cast<float>(steps)) * (range.end - range.start);
}

// The first bone controller with that number, or -1.
int FindController(ModelImage main, int number)
{
    for (int j = 0; j < studio::HeaderOf(main).ControllerCount(); ++j)
        if (studio::ControllerAt(main, j).Number() == number)
            return j;
    return -1;
}

Range ControllerRange(ModelImage main, int index)
{
    studio::BoneController c = studio::ControllerAt(main, index);
    return {c.Type(), c.Start(), c.End()};
}

} // namespace

float AnimatedModel::SetController(int number, float value)
{
    int index = FindController(Main(), number);
    if (index < 0)
        return value;
    Range range = ControllerRange(Main(), index);
    value = FitRotation(range, value, true);
    int setting = Quantise(range, value, 255);
    // Only the four ordinary controllers have a byte here; the mouth has its own.
    if (number >= 0 && number < static_cast<int>(controllers.size()))
        controllers[static_cast<size_t>(number)] = static_cast<uint8_t>(setting);
    return Represented(range, setting, 255);
}

float AnimatedModel::SetMouth(float value)
{
    int index = FindController(Main(), studio::MouthController);
    if (index < 0) {
        mouth = 0;
        return value;
    }
    Range range = ControllerRange(Main(), index);
    value = FitRotation(range, value, true);
    int setting = Quantise(range, value, 64);
    mouth = static_cast<uint8_t>(setting);
    return Represented(range, setting, 64);
}

float AnimatedModel::SetBlending(int number, float value)
{
    ModelImage main = Main();
    if (number < 0 || number >= static_cast<int>(blending.size()) || sequence < 0 ||
        sequence >= studio::HeaderOf(main).SequenceCount())
        return value;
    studio::Sequence seq = studio::SequenceAt(main, sequence);
    Range range{seq.BlendType(number), seq.BlendStart(number), seq.BlendEnd(number)};
    if (range.type == 0)
        return value;
    value = FitRotation(range, value, false);
    int setting = Quantise(range, value, 255);
    blending[static_cast<size_t>(number)] = static_cast<uint8_t>(setting);
    return Represented(range, setting, 255);
}

int AnimatedModel::SetSkin(int newSkin)
{
    if (newSkin > studio::HeaderOf(Textures()).SkinFamilyCount())
        return skin;
    skin = newSkin;
    return skin;
}

} // namespace kollo2
