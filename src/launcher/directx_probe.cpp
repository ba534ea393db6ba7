/*
 * Turns the graphics-stack check into the launcher's DirectX 8 version code, logging any refusal.
 */
#include "launcher/directx_probe.h"

#include <cstdio>
#include <string>

#include "platform/graphics_probe.h"

uint32_t ProbeDirectXVersion()
{
    std::string reason;
    if (GraphicsStackAvailable(reason))
        return DirectX8;
    std::fprintf(stderr, "launcher: %s\n", reason.c_str());
    return 0;
}
