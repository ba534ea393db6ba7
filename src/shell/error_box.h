#pragma once
#include <string>

namespace kollo2 {

// Result codes of the shell and its hooks: negative means failure.
using ResultCode = int;
constexpr ResultCode ResultOk = 0;

enum ErrorKind : ResultCode {
    OutOfMemory = -1,
    NoDirect3D = -2,
    NoCompatibleDevices = -3,
    NoWindowableDevices = -4,
    NoHardwareDevice = -5,
    HardwareNotCompatible = -6,
    NoWindowedHardware = -7,
    NoHardwareThisMode = -8,
    NoHardwareFunctionsThisMode = -9,
    NonZeroRefCount = -10,
    MediaNotFound = -11,
    ResetFailed = -12,
    OutOfVideoMemory = -13,
    GenericFailure = -100,
};

enum class ErrorSeverity { Fatal, Warning };

// The whole text of the error box: the kind's message, the reason when one is
// known (what the platform said was missing), and the severity's tail.
std::string ErrorBoxText(ResultCode kind, ErrorSeverity severity, const std::string& reason = {});

} // namespace kollo2
