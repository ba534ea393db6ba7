#pragma once
// Writes 16-bit PCM RIFF/WAVE files, the format the sound bank loads.
#include <cstdint>
#include <filesystem>
#include <vector>

// samples are interleaved when there is more than one channel.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate, int channels = 1);
