#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shop/item_type.hpp"
#include "game/shop/shop_type.hpp"

namespace furrow {

class ShopButtonController;

// What a Livestock or Upgrade row sells; `Listed` rows sell their shop list's entry.
enum class ShopGoods { Listed, Cow, Chicken, Foder, Grass, Milker, Brush, HouseUpgrade, BagUpgrade, FarmUpgrade };

// One listing row as the scene authors it. List rows rewrite their labels at every
// opening; the others keep `name` and `price` until a purchase changes them.
struct ShopRow {
    ItemType itemType = ItemType::Items;
    std::int32_t slot = 0;
    ShopGoods goods = ShopGoods::Listed;
    std::string name;
    std::string price;
    // Building material the row asks for (the house upgrade): catalogue names and amounts.
    std::string require1;
    std::int32_t sumRequire1 = 0;
    std::string require2;
    std::int32_t sumRequire2 = 0;
};

// One shop as the scene builds it: its place, the catalogue names of its lists and its rows.
struct ShopStock {
    ShopType shopType = ShopType::GeneralStore;
    std::string place;  // the place that opens it
    std::vector<std::string> items;
    std::vector<std::string> springSeeds;
    std::vector<std::string> summerSeeds;
    std::vector<std::string> fallSeeds;
    std::vector<ShopRow> rows;

    // The list height with every row shown; the opening place sets it.
    float ContentHeight() const;

    // The general store: a row per item, a row per seed of a season, the bag upgrade.
    static ShopStock GeneralStore(std::vector<std::string> items, std::vector<std::string> springSeeds,
                                  std::vector<std::string> summerSeeds, std::vector<std::string> fallSeeds);
    // The poultry shop: cow, chicken, fodder, grass, milker and brush.
    static ShopStock Poultry();
    // The carpenter: a row per item, the house upgrade for its lumber and stone, the farm upgrade.
    static ShopStock Carpenter(std::vector<std::string> items, std::int32_t houseLumber, std::int32_t houseStone);
};

// What the content file says the shops sell.
struct ShopLists {
    std::vector<std::string> generalStoreItems;
    std::vector<std::string> springSeeds;
    std::vector<std::string> summerSeeds;
    std::vector<std::string> fallSeeds;
    std::vector<std::string> carpenterItems;
    std::int32_t houseLumber = 0;
    std::int32_t houseStone = 0;

    std::vector<ShopStock> Stocks() const;
};

// Gives a listing row its kind, slot, flag and authored labels and amounts. The scene
// still sets the widgets, the sprites and the material records named by the row.
void ConfigureRow(const ShopRow& row, ShopButtonController& button);

}  // namespace furrow
