#pragma once

#include <cstdint>
#include <string>

namespace engine {
struct Sprite;
}

namespace furrow {

struct Item;

// How one crop grows. Day thresholds count growth days (days spent wet and in season)
// and rise in the order seedGrow, spourtGrow, youthGrow, youth1Grow, harvestAge.
struct Plant {
    std::string name = "New Plant";
    const Item* harvestProduce = nullptr;
    std::string seasonType;
    const engine::Sprite* seedImage = nullptr;
    std::int32_t seedGrow = 0;
    const engine::Sprite* spourtImage = nullptr;
    std::int32_t spourtGrow = 0;
    const engine::Sprite* youthImage = nullptr;
    std::int32_t youthGrow = 0;
    const engine::Sprite* youth1Image = nullptr;
    std::int32_t youth1Grow = 0;
    const engine::Sprite* adultImage = nullptr;
    const engine::Sprite* dryImage = nullptr;
    std::int32_t harvestAge = 0;
    bool reGrow = false;
};

}  // namespace furrow
