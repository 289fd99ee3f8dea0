#pragma once

#include <cstdint>
#include <string>

namespace furrow {

// What the goods without a catalogue record cost: the animals, their feed and the
// upgrades. The rows' labels and the purchase panel's totals both read them here.
inline constexpr std::int32_t kCowPrice = 5000;
inline constexpr std::int32_t kChickenPrice = 2000;
inline constexpr std::int32_t kFeedPrice = 30;
inline constexpr std::int32_t kHousePrice = 100000;

// The bag grows from level 1 to 2, then from 2 to 3.
constexpr std::int32_t BagUpgradePrice(std::int32_t level) { return level <= 1 ? 2000 : 5000; }

// Blocks below three cost the first price; the row hides once the farm has five.
constexpr std::int32_t FarmUpgradePrice(std::int32_t totalFarm) {
    if (totalFarm <= 2) return 2000;
    return totalFarm == 3 ? 5000 : 10000;
}

// A row's price label: the number, a space and the coin sign.
inline std::string PriceLabel(std::int32_t price) { return std::to_string(price) + " G"; }

}  // namespace furrow
