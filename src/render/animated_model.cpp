/*
 * Sets up an animated model instance and steps it each tick. Initialise resets every pose setting,
 * places the motion frame, applies neutral controllers and mouth, selects the idle sequence and
 * sizes the vertex buffer. AdvanceFrame moves the frame within the current sequence. UpdateModel
 * moves the motion frame, resets both blends, copies the position to origin and ticks the
 * countdowns.
 */
#include "render/animated_model.h"

#include <algorithm>
#include <cmath>

namespace kollo2 {

void AnimatedModel::Initialise(Device& device, const ModelFile& file, float x, float y, float z)
{
    modelName = file.name;
    // The model must be set before the SetController, SetMouth and SelectSequence calls below,
    // because they all read the image through Main().
    model = &file;
    sequence = 0;
    frame = 0.0f;
    body = 0;
    skin = 0;
    controllers = {};
    blending = {};
    mouth = 0;
    visible = true;
    motion.position = {x, y, z};
    for (int c = 0; c < 4; ++c)
        SetController(c, 0.0f);
    SetMouth(0.0f);
    // A model with no idle sequence keeps sequence 0, and sequenceName keeps whatever it held
    // before.
    SelectSequence("idle");
    scale = {1.0f, 1.0f, 1.0f};
    // Room for the largest sub-model, so no model can write past the buffer.
    size_t vertices = std::max(MinimumBufferVertices, 3 * file.sizes.largestSubModelTriangles);
    // There are three vertices per triangle. For example, 1500 triangles need 4500 vertices, while
    // any model under 1000 triangles gets the 3000 floor.
    vertexBuffer = device.CreateVertexBuffer(VertexFormat::World, vertices);
}

// The first sequence with that label wins. A name that no sequence carries leaves the sequence,
// frame and wrap flag unchanged.
void AnimatedModel::SelectSequence(const std::string& name)
{
    ModelImage main = Main();
    for (int i = 0; i < studio::HeaderOf(main).SequenceCount(); ++i) {
        if (studio::SequenceAt(main, i).Label() != name)
            continue;
        sequenceName = name;
        sequence = i;
        frame = 0.0f;
        wrapped = false;
        return;
    }
}

void AnimatedModel::AdvanceFrame(float dt)
{
    previousFrame = frame;
    ModelImage main = Main();
    if (sequence < 0 || sequence >= studio::HeaderOf(main).SequenceCount()) {
        frame = 0.0f;
        wrapped = false;
        return;
    }
    studio::Sequence seq = studio::SequenceAt(main, sequence);
    // The step is capped, so at 30 frames per second a 0.5 s stall advances 3 frames, not 15.
    frame += seq.FramesPerSecond() * std::min(dt, MaxFrameStep);
    if (seq.FrameCount() > 1) {
        float n = static_cast<float>(seq.FrameCount() - 1);
        // Wraps into 0..n, where n is the last frame index. With 10 frames n is 9, and frame 9.5
        // becomes 0.5.
        frame -= n * std::trunc(frame / n);
    } else {
        frame = 0.0f;
    }
    // This is true whenever the frame came out lower than on the previous step, which is how a
    // wrap shows.
    wrapped = previousFrame > frame;
}

void AnimatedModel::UpdateModel(float dt)
{
    motion.FollowSound();
    motion.StepLinear(dt);
    motion.StepSpin(dt);
    // Both blends are set from the value 0 on every tick, so a different blend has to be set after
    // this call.
    SetBlending(0, 0.0f);
    SetBlending(1, 0.0f);
    // Taken after the motion steps, so origin holds this tick's position.
    origin = motion.position;
    for (Countdown& countdown : countdowns)
        countdown.Tick(dt);
}

} // namespace kollo2
