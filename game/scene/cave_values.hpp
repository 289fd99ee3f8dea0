#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/activities/cave_depth_band.hpp"

namespace furrow {

// The cave's tuning: what rocks can hold at which depth, the floor a new game's cave
// starts at and how long a descent waits before the next floor.
struct CaveValues {
    std::vector<std::string> miningItem;  // item names, shallowest first
    std::vector<CaveDepthBand> depthBands;
    std::int32_t floor = 1;
    float descentWait = 0.5f;
};

}  // namespace furrow
