/*
 * Turns the "shops" records into ShopStock values, checking names against the catalogue and the
 * given places. A record's type selects a ShopKind, and that kind decides which lists are read and
 * which fixed goods are allowed. Fields the kind does not call for stay unread, so RecordList's
 * closing check refuses them: seeds in a shop whose kind sells none are an error, not ignored.
 */
#include <algorithm>

#include "game/items/catalogue_lookup.hpp"
#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"
#include "game/scene/record_list.hpp"
#include "game/shop/shop_kind.hpp"

namespace furrow {
namespace {

TextList KindWords() {
    TextList words;
    for (const ShopKind& kind : ShopKinds()) words.push_back(kind.word);
    return words;
}

// A season sells as many seeds as it lists; the longest list sets the seed rows, and
// winter sells none.
TextList SeasonSeeds(ContentEntry& entry, const std::string& key, const Catalogue& catalogue) {
    // Seeds are checked against the plants here, while ShopBuilder later looks the same names up
    // among the tools, so a seed needs both records.
    const NameRule seedBag{"seed bag",
                           [&](const std::string& n) { return FindPlant(catalogue.plants(), n) != nullptr; }};
    return NamesFrom(entry, key, 0, seedBag, "");
}

// The fixed goods, each one its kind offers, once.
std::vector<ShopGoods> Goods(ContentEntry& entry, const ShopKind& kind) {
    // Built in the order of kind.goods, so a word's position here is also the index of its
    // ShopGoods value below.
    TextList offered;
    for (ShopGoods goods : kind.goods) offered.push_back(GoodsName(goods));
    const TextList names = entry.WordList("goods", entry.Length("goods"), offered);
    std::vector<ShopGoods> goods;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Counts only the names before this one, so the first can never clash and a repeat is
        // reported where it recurs: in A, B, A at index 2.
        if (std::count(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]))
            entry.FailAt("goods", i, Quote(names[i]) + " is listed twice");
        goods.push_back(kind.goods[static_cast<std::size_t>(std::find(offered.begin(), offered.end(), names[i]) -
                                                            offered.begin())]);
    }
    return goods;
}

void ReadLists(ContentEntry& entry, const ShopKind& kind, const Catalogue& catalogue, ShopStock& shop) {
    if (kind.items) shop.items = NamesFrom(entry, "items", 1, RulesFor(catalogue).item, "must list at least one entry");
    if (kind.seeds) {
        shop.springSeeds = SeasonSeeds(entry, "springSeeds", catalogue);
        shop.summerSeeds = SeasonSeeds(entry, "summerSeeds", catalogue);
        shop.fallSeeds = SeasonSeeds(entry, "fallSeeds", catalogue);
    }
    shop.goods = Goods(entry, kind);
    // Needs the goods read first: the two costs are read only for a shop that sells the house
    // upgrade, and are refused as unread fields elsewhere.
    if (std::count(shop.goods.begin(), shop.goods.end(), ShopGoods::HouseUpgrade)) {
        shop.houseLumber = entry.Int("houseLumber", 0);
        shop.houseStone = entry.Int("houseStone", 0);
    }
}

}  // namespace

std::vector<ShopStock> ReadShops(ContentEntry& root, const std::string& file, const Catalogue& catalogue,
                                 const TextList& places) {
    const TextList kinds = KindWords();
    std::vector<ShopStock> shops;
    RecordList(root, file, "shops").ForEach([&](ContentEntry& entry, const std::string& name) {
        ShopStock shop;
        shop.name = name;
        shop.location = entry.Word("place", places);
        // The type word is limited to those taken from ShopKinds(), which is what the unchecked
        // dereference relies on.
        const ShopKind& kind = *FindShopKind(entry.Word("type", kinds));
        shop.shopType = kind.type;
        ReadLists(entry, kind, catalogue, shop);
        // Comes after the lists, goods and costs have been filled in; ShopBuilder makes one button
        // for each resulting row.
        shop.ListRows();
        shops.push_back(std::move(shop));
    });
    return shops;
}

}  // namespace furrow
