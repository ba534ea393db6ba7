/*
 * Builds the error box's text from a result code. It joins a message for each kind, the platform's
 * reason when one is given, and a tail chosen by severity, then caps the result to the box's
 * buffer.
 */
#include "shell/error_box.h"

#include "platform/graphics_probe.h"

namespace kollo2 {

namespace {
// Codes with no case here, GenericFailure among them, get the generic message.
std::string KindText(ResultCode kind)
{
    switch (kind) {
    case OutOfMemory: return "Not enough memory.";
    // The window or its OpenGL device could not be made: the player is told
    // what the game needs.
    case NoDirect3D: return std::string("Could not open the game's window.\n") + GraphicsRequirement;
    case NoCompatibleDevices: return "Could not find any compatible Direct3D\ndevices.";
    case NoWindowableDevices:
        return "This game cannot run with\nthe current display settings.\nPlease change your desktop settings to "
               "a\n16- or 32-bit display mode and re-run this\nsample.";
    case NoHardwareDevice: return "No hardware-accelerated Direct3D devices\nwere found.";
    case HardwareNotCompatible:
        return "This game requires functionality that is\nnot available on your Direct3D hardware\naccelerator.";
    case NoWindowedHardware: return "Your Direct3D hardware accelerator cannot\nrender into a window.\n";
    case NoHardwareThisMode:
        return "Your Direct3D hardware accelerator cannot\nrender into a window with the current\ndesktop display "
               "settings.\nPress F2 while the app is running to see a\nlist of available devices and modes.";
    case NoHardwareFunctionsThisMode:
        return "This sample requires functionality that is\nnot available on your Direct3D hardware\naccelerator "
               "with the current desktop display\nsettings.\nPress F2 while the app is running to see a\nlist of "
               "available devices and modes.";
    case NonZeroRefCount:
        return "A D3D object has a non-zero reference\ncount (meaning things were not properly\ncleaned up).";
    case MediaNotFound: return "Could not load required media.";
    case ResetFailed: return "Could not reset the Direct3D device.";
    case OutOfVideoMemory: return "Not enough video memory.";
    default: return "Generic application error. Enable\ndebug output for detailed information.";
    }
}
} // namespace

std::string ErrorBoxText(ResultCode kind, ErrorSeverity severity, const std::string& reason)
{
    std::string text = KindText(kind);
    // The reason follows a blank line; an empty reason adds nothing.
    if (!reason.empty())
        text += "\n\n" + reason;
    // Fatal adds the exit notice, and any other severity adds the warning tail.
    if (severity == ErrorSeverity::Fatal)
        text += "\n\nThis sample will now exit.";
    else
        text += "\n\nSwitching to the reference rasterizer,\na software device that implements the entire\n"
                "Direct3D feature set, but runs very slowly.";
    // The box's text buffer holds 512 bytes.
    if (text.size() > 511)
        text.resize(511);
    return text;
}

} // namespace kollo2
