#include "game/shop/order_generator.hpp"

#include <algorithm>

#include "engine/saturating_add.hpp"
#include "game/items/item.hpp"

namespace furrow {
namespace {

// A whole number in [low, high] from the generator's raw output, the same on every
// standard library (the standard's distributions are not).
std::int32_t Between(std::mt19937& draws, std::int32_t low, std::int32_t high) {
    const auto span = static_cast<std::uint32_t>(high - low) + 1;
    return low + static_cast<std::int32_t>(draws() % span);
}

}  // namespace

std::vector<Order> OrderGenerator::Draw(std::uint32_t farm, std::int32_t dayNumber, std::size_t season,
                                        std::int32_t date) const {
    std::seed_seq seed{farm, static_cast<std::uint32_t>(dayNumber), static_cast<std::uint32_t>(season),
                       static_cast<std::uint32_t>(date)};
    std::mt19937 draws(seed);
    std::vector<const Item*> offered = values_.seasonItems.at(season);
    std::vector<Order> orders;
    for (std::int32_t i = 0; i < values_.perDay && !offered.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(Between(draws, 0, static_cast<std::int32_t>(offered.size()) - 1));
        const Item& item = *offered[pick];
        // A second request for the same item only once the season has offered every other.
        offered.erase(offered.begin() + static_cast<std::ptrdiff_t>(pick));
        if (offered.empty() && i + 1 < values_.perDay) offered = values_.seasonItems.at(season);
        const std::int32_t count = Between(draws, values_.minCount, values_.maxCount);
        orders.push_back({item.name, count, Reward(item, count), false});
    }
    return orders;
}

std::int32_t OrderGenerator::Reward(const Item& item, std::int32_t count) const {
    const std::int64_t shipping = static_cast<std::int64_t>(item.price) * count;
    // Rounded up, and always at least one G more than shipping, even for a free item.
    const std::int64_t reward = std::max((shipping * values_.rewardPercent + 99) / 100, shipping + 1);
    return engine::ClampToInt32(reward);
}

}  // namespace furrow
