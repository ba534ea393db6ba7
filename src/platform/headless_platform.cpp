/*
 * Forwards window and device calls to an optional display platform, and otherwise draws on a
 * RecordingDevice it owns. Messages come from the public queue, which onIdle can refill when it is
 * empty. Time moves only through AdvanceCounter, which also steps the audio device this platform
 * handed out. The platform and that audio device point at each other: OpenAudio installs an
 * onClose that clears audio_, and the destructor removes that callback so a later close does not
 * touch a destroyed platform.
 */
#include "platform/headless_platform.h"

namespace kollo2 {

HeadlessPlatform::~HeadlessPlatform()
{
    if (audio_)
        audio_->onClose = nullptr; // the game outlived its platform: nothing left to tell
}

void HeadlessPlatform::AdvanceCounter(uint64_t ticks)
{
    now_ += ticks;
    // The counter moves first, then the stepped audio advances by the same ticks, keeping sound in
    // step with the counter.
    if (audio_)
        audio_->Advance(ticks);
}

bool HeadlessPlatform::Initialise(std::string& error)
{
    // Without a display there is nothing to set up, so this succeeds.
    return display_ ? display_->Initialise(error) : true;
}

bool HeadlessPlatform::OpenWindow(const std::string& title, int clientWidth, int clientHeight, std::string& error)
{
    return display_ ? display_->OpenWindow(title, clientWidth, clientHeight, error) : true;
}

void HeadlessPlatform::DestroyWindow()
{
    if (display_)
        display_->DestroyWindow();
    recording_.reset();
}

void HeadlessPlatform::SetFullscreen(bool fullscreen, int windowedWidth, int windowedHeight)
{
    if (display_)
        display_->SetFullscreen(fullscreen, windowedWidth, windowedHeight);
}

void HeadlessPlatform::ShowCursor(bool shown)
{
    if (display_)
        display_->ShowCursor(shown);
}

Device* HeadlessPlatform::CreateDevice(const PresentParameters& parameters, std::string& error)
{
    if (display_)
        return display_->CreateDevice(parameters, error);
    // A new recording device replaces any earlier one; the pointer returned stays owned here and
    // is invalid after ReleaseDevice or DestroyWindow.
    recording_ = std::make_unique<RecordingDevice>(parameters.width, parameters.height);
    return recording_.get();
}

bool HeadlessPlatform::ResetDevice(const PresentParameters& parameters)
{
    if (display_)
        return display_->ResetDevice(parameters);
    // A reset before any device was created fails.
    if (!recording_)
        return false;
    *recording_ = RecordingDevice(parameters.width, parameters.height); // a reset keeps the device object
    return true;
}

void HeadlessPlatform::ReleaseDevice()
{
    if (display_)
        display_->ReleaseDevice();
    recording_.reset();
}

void HeadlessPlatform::NotifyDeviceLost()
{
    if (display_)
        display_->NotifyDeviceLost();
    else if (recording_)
        recording_->status = DeviceStatus::Lost;
}

bool HeadlessPlatform::PollMessage(ShellMessage& message)
{
    if (display_) {
        // The window's own events (focus, expose, a close box) are not the
        // driver's: read them so the window stays healthy, then drop them.
        ShellMessage dropped;
        while (display_->PollMessage(dropped)) {
        }
    }
    // onIdle runs only when the queue is empty, and anything it queues is returned by this same
    // call.
    if (messages.empty() && onIdle)
        onIdle(*this);
    if (messages.empty())
        return false;
    message = messages.front();
    messages.pop_front();
    return true;
}

void HeadlessPlatform::WaitMessage(ShellMessage& message)
{
    // An empty queue would never fill while waiting, so it reads as the window closing.
    if (messages.empty()) {
        message = {ShellMessageType::Close};
        return;
    }
    message = messages.front();
    messages.pop_front();
}

std::unique_ptr<AudioOutput> HeadlessPlatform::OpenAudio(AudioMixer& mixer)
{
    auto device = std::make_unique<SteppedAudioDevice>(mixer, frequency_);
    audio_ = device.get();
    device->onClose = [this] { audio_ = nullptr; };
    return device;
}

} // namespace kollo2
