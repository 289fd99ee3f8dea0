#pragma once

#include <cstdint>
#include <string>

namespace engine {
struct Sprite;
}

namespace furrow {

// A tool or a bag of seeds. A seed bag is counted (`tools` clear, count in `seedStock`)
// and shares its name with the Plant it sows; every other tool is durable.
struct Tools {
    std::string name = "New Tool";
    std::string toolType;  // "Hoe", "Watering Can", "Sickle", "Hammer", "Seed", ...
    std::int32_t level = 1;
    const engine::Sprite* Icon = nullptr;
    std::int32_t price = 0;
    std::int32_t seedStock = 0;
    std::int32_t waterStock = 0;
    bool tools = false;
};

}  // namespace furrow
