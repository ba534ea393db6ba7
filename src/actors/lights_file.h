#pragma once
// "lights1.txt": the ambient colour and the level's static device lights, as
// whitespace-separated items. Every value is preceded by a label word (a field
// name for the reader of the file, ignored here):
//
//   Ambient 0xff404040
//   Type 3  Diffuse 1 1 1 0  Specular 9999 9999 9999 0  Ambient 0 0 0 0
//   Position 0 1000 0  Direction 9999 9999 9999  Range 9999  Falloff 0
//   Attenuation0 1  Attenuation1 0  Attenuation2 0  Theta 0  Phi 0
//
// 9999 keeps the default of the light record: white diffuse, direction = the
// position normalised, range 1000, everything else zero.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"

namespace kollo2 {

class SceneLights;

struct LightsFile {
    PackedColor ambient = 0;
    std::vector<Light> lights;
};

// Records are read until the end of the text; a record cut short or holding
// an unreadable number adds no light and ends the reading.
LightsFile ParseLights(std::string_view text);
// Nothing, with the reason, when the file cannot be read.
std::optional<LightsFile> ReadLightsFile(const std::string& path, std::string& reason);

// Replaces the scene lights with the file's and sets the ambient colour. The
// game cannot run unlit: a missing file ends the program with status 1.
void LoadLights(const std::string& path, Device& device, SceneLights& lights);

} // namespace kollo2
