#pragma once
// What every fake world of actors under test holds: the generated game data,
// a recording device, an open grid, and random draws the test scripts.
#include <deque>
#include <utility>
#include <vector>

#include "core/grid.h"
#include "platform/recording_device.h"
#include "render/model_cache.h"
#include "render/texture_cache.h"

namespace kollo2 {

struct FakeLevelData {
    FakeLevelData()
    {
        textures.model = TextureCache(100, DATA_DIR "/model");
        textures.sprite = TextureCache(500, DATA_DIR "/textures");
        for (auto& line : grid)
            line.fill(0);
    }

    RecordingDevice device;
    TextureCaches textures;
    ModelCache models{DATA_DIR "/model"};
    CellGrid grid{};
    // Answers of the next Random calls; an empty queue answers the low end.
    std::deque<int> randomAnswers;
    std::vector<std::pair<int, int>> randomRanges; // every range asked for

    int ScriptedRandom(int low, int high)
    {
        randomRanges.emplace_back(low, high);
        if (randomAnswers.empty())
            return low;
        int answer = randomAnswers.front();
        randomAnswers.pop_front();
        return answer;
    }
};

} // namespace kollo2
