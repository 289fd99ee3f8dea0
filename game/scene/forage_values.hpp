#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/vec2.hpp"

namespace furrow {

struct Item;

// Where forage grows, as the content file lays it out. A wild spot stands for one
// wild plant per season, taken from its forage list; a tree and a nest give one item.
struct ForageSpotValues {
    std::string name;
    std::string location;  // the place it grows in ("Farm", "Chop")
    std::string kind;      // "wild", "tree" or "nest"
    engine::Vec2 position;
    std::string list;      // wild: the forage list it draws from
    Item* item = nullptr;  // tree and nest: what it gives
    std::int32_t eggIndex = 0;
    std::int32_t timeGrow = 0;
    std::int32_t grow = 0;  // the count a new game (and every relaunch) starts from
};

// A wild plant's pictures: ripe on the spot, and growing back after it was picked.
struct ForageLookValues {
    std::string ripe;
    std::string growing;
};

struct ForageValues {
    // The wild plants of each list, by season in calendar order ("Spring" first). The
    // n-th spot of a list takes entry n (wrapping) of the season's plants, so that
    // neighbouring spots differ.
    std::map<std::string, std::array<std::vector<Item*>, 4>> lists;
    std::map<std::string, ForageLookValues> looks;  // by item name
    std::vector<ForageSpotValues> spots;
};

}  // namespace furrow
