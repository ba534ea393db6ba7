#pragma once
// The launcher's question "is DirectX 8 there?", asked of what the game needs
// on this system instead.
#include <cstdint>

constexpr uint32_t DirectX8 = 0x800;

// DirectX8 when the game can draw here, 0 otherwise; the reason goes to
// standard error for whoever looks.
uint32_t ProbeDirectXVersion();
