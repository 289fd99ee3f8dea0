#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/persistence/player_progress.hpp"
#include "game/shop/order_values.hpp"

namespace furrow {

// Draws a day's requests for the orders board from a generator of its own, seeded from
// the farm and the day alone: the same farm on the same day always asks for the same,
// and the game's one random source, which replays rely on, is never drawn from.
class OrderGenerator {
public:
    explicit OrderGenerator(const OrderValues& values) : values_(values) {}

    // The requests for `season` (0 Spring .. 3 Winter), day `date` of its month, the
    // `dayNumber`th day of the farm: different items while the season offers enough.
    std::vector<Order> Draw(std::uint32_t farm, std::int32_t dayNumber, std::size_t season, std::int32_t date) const;
    // What the request pays for `count` pieces of `item`: more than the shipping box would.
    std::int32_t Reward(const Item& item, std::int32_t count) const;

private:
    const OrderValues& values_;
};

}  // namespace furrow
