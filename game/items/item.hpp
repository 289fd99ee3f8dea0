#pragma once

#include <cstdint>
#include <string>

namespace engine {
struct Sprite;
}

namespace furrow {

// Something the player carries, stores or sells: a crop, produce, ore, fish, wood...
struct Item {
    std::string name = "New Item";
    const engine::Sprite* Icon = nullptr;
    std::string itemType;    // "Crop", "Produce", "Mine", "Fishing" or "Other"
    std::int32_t Stock = 0;  // pieces while on the shelf or in the shipping box
    std::int32_t price = 0;  // sale value of one piece; also its shop price
};

}  // namespace furrow
