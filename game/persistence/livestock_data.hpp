#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace furrow {

// The animals owned, the feed in stock and whether food lies at each feeding place.
class LivestockData : public engine::Component {
public:
    std::int32_t cow = 0;
    std::int32_t chicken = 0;
    std::int32_t cowFoodStock = 0;      // grass for the barn
    std::int32_t chickenFoodStock = 0;  // fodder for the coop
    std::vector<bool> cowPlaceFood = std::vector<bool>(3);
    std::vector<bool> chickenPlaceFood = std::vector<bool>(3);
};

}  // namespace furrow
