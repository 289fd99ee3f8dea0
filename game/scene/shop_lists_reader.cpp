/*
 * Reads the stock of the general store and the carpenter out of one content record into a
 * ShopLists. Item names go through the catalogue's item rule, seed names are matched against its
 * plants. The store's entry is read and closed with Done before the carpenter's is opened, and the
 * outer entry is closed last.
 */
#include "game/items/catalogue_lookup.hpp"
#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"
#include "game/shop/shop_content_controller.hpp"

namespace furrow {
namespace {

// Each season offers one seed per seed row; winter offers none, as many empty rows.
TextList SeasonSeeds(ContentEntry& entry, const std::string& key, const Catalogue& catalogue) {
    // A seed bag goes by its plant's name, so the name passes only if FindPlant finds it among the
    // plants.
    const NameRule seedBag{"seed bag", [&](const std::string& n) { return FindPlant(catalogue.plants(), n) != nullptr; }};
    return Names(entry, key, ShopContentController::kWinterSeedRows, seedBag, false);
}

}  // namespace

ShopLists ReadShops(ContentEntry entry, const Catalogue& catalogue) {
    const NameRules rules = RulesFor(catalogue);
    ShopLists shops;
    ContentEntry store = entry.Child("generalStore");
    shops.generalStoreItems = NamesFrom(store, "items", 1, rules.item, "must list at least one entry");
    shops.springSeeds = SeasonSeeds(store, "springSeeds", catalogue);
    shops.summerSeeds = SeasonSeeds(store, "summerSeeds", catalogue);
    shops.fallSeeds = SeasonSeeds(store, "fallSeeds", catalogue);
    store.Done();
    ContentEntry carpenter = entry.Child("carpenter");
    shops.carpenterItems = NamesFrom(carpenter, "items", 1, rules.item, "must list at least one entry");
    shops.houseLumber = carpenter.Int("houseLumber", 0);
    shops.houseStone = carpenter.Int("houseStone", 0);
    carpenter.Done();
    entry.Done();
    return shops;
}

}  // namespace furrow
