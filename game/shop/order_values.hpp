#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/vec2.hpp"

namespace furrow {

struct Item;

// How the town's orders board draws its daily requests.
struct OrderValues {
    std::int32_t perDay = 3;           // requests drawn each morning, 1 or more
    std::int32_t minCount = 1;         // fewest pieces a request asks for, 1 or more
    std::int32_t maxCount = 5;         // most pieces a request asks for, at least minCount
    std::int32_t rewardPercent = 150;  // reward as a share of the shipping price, above 100
    std::string place = "Town";        // the place the board stands in, a name of the place table
    engine::Vec2 position;             // where it stands there, in world units
    // What the player can get in each season ("Spring" to "Winter"): the season's crops
    // sold as seeds, the fish and the shallow cave's ores.
    std::array<std::vector<const Item*>, 4> seasonItems{};
};

}  // namespace furrow
