/*
 * Reads the orders and achievements sections of the content. For orders it also works out which
 * items may be asked for in each season, from the shops, fishing, cave and catalogue, so those
 * must already be in the Content passed in.
 */
#include <algorithm>
#include <set>

#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/plant.hpp"
#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"
#include "game/scene/record_list.hpp"

namespace furrow {
namespace {

// The order must match AchievementMeasure, since ReadAchievements casts a word's index to it:
// "fish" becomes value 2.
const TextList kMeasures{"crops",     "cropsOfOneKind", "fish",         "ore",       "animals",
                         "caveFloor", "moneyEarned",    "ordersFilled", "orderDays", "daysPlayed"};

// The seed lists of every shop for one season; winter's is empty.
std::set<std::string> SeedsSold(const std::vector<ShopStock>& shops, std::size_t season) {
    // A set, so a seed sold in several shops counts once.
    std::set<std::string> seeds;
    for (const ShopStock& shop : shops) {
        const std::vector<std::string>* list = season == 0   ? &shop.springSeeds
                                               : season == 1 ? &shop.summerSeeds
                                               : season == 2 ? &shop.fallSeeds
                                                             : nullptr;
        if (list) seeds.insert(list->begin(), list->end());
    }
    return seeds;
}

// What a player can get in each season: the crops of its seeds on sale, every fish of
// the beach and the ores of the cave's first band.
void FillSeasonItems(const Content& content, OrderValues& orders) {
    // These point at existing items and are stored in the orders, so the items must outlive them.
    std::vector<const Item*> yearRound(content.fishing.fishReaward.begin(), content.fishing.fishReaward.end());
    const std::int32_t shallowOres = content.cave.depthBands.empty() ? 0 : content.cave.depthBands.front().items;
    // Bounded by both the band's count and the list: a count of 4 with 3 ores listed reads 3.
    // Names the catalogue lacks are skipped.
    for (std::int32_t i = 0; i < shallowOres && i < static_cast<std::int32_t>(content.cave.miningItem.size()); ++i)
        if (const Item* ore = content.catalogue.FindItem(content.cave.miningItem[static_cast<std::size_t>(i)]))
            yearRound.push_back(ore);
    for (std::size_t season = 0; season < kContentSeasons.size(); ++season) {
        std::vector<const Item*>& items = orders.seasonItems[season];
        const std::set<std::string> seeds = SeedsSold(content.shops, season);
        for (const Plant* plant : content.catalogue.plants())
            if (plant->seasonType == kContentSeasons[season] && seeds.contains(plant->name) && plant->harvestProduce)
                items.push_back(plant->harvestProduce);
        // Year-round items are added only if not there yet, compared by pointer. Winter has no
        // seeds, so it gets these alone.
        for (const Item* item : yearRound)
            if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
}

}  // namespace

OrderValues ReadOrders(ContentEntry entry, const Content& content) {
    OrderValues orders;
    orders.place = entry.Word("place", content.PlaceNames());
    // Braces evaluate left to right, so x is read before y.
    orders.position = {entry.Finite("x"), entry.Finite("y")};
    orders.perDay = entry.Int("perDay", 1);
    orders.minCount = entry.Int("minCount", 1);
    // A request the smallest bag cannot carry could never be handed over.
    orders.maxCount = entry.Int("maxCount", orders.minCount, static_cast<std::int32_t>(BagData::SlotsForLevel(1)));
    // At least 101, so the reward is always above 100 percent.
    orders.rewardPercent = entry.Int("rewardPercent", 101);
    entry.Done();
    FillSeasonItems(content, orders);
    return orders;
}

AchievementValues ReadAchievements(ContentEntry entry, const std::string& file) {
    AchievementValues values;
    values.bannerSeconds = entry.Positive("bannerSeconds");
    RecordList(entry, file, "list").ForEach([&](ContentEntry& record, const std::string& name) {
        Achievement a;
        a.name = name;
        // Relies on Word returning a listed word; an unlisted one would give index 10, past the
        // last measure.
        a.measure = static_cast<AchievementMeasure>(
            std::find(kMeasures.begin(), kMeasures.end(), record.Word("measure", kMeasures)) - kMeasures.begin());
        a.atLeast = record.Int("atLeast", 1);
        values.list.push_back(a);
    });
    entry.Done();
    return values;
}

}  // namespace furrow
