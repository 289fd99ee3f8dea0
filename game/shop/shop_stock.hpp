#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/shop/item_type.hpp"
#include "game/shop/shop_type.hpp"

namespace furrow {

class ShopButtonController;

// What a Livestock or Upgrade row sells; `Listed` rows sell their shop list's entry.
enum class ShopGoods { Listed, Cow, Chicken, Foder, Grass, Milker, Brush, HouseUpgrade, BagUpgrade, FarmUpgrade };

// The goods by the name the content file gives them ("Cow", "House Upgrade"); a row's
// object is named after its goods too.
const char* GoodsName(ShopGoods goods);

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

// One shop as the content file describes it and the scene builds it: its name (which is
// its door's function and its panel's title), the place it stands in, the catalogue names
// of its lists, its fixed goods, and its rows.
struct ShopStock {
    std::string name;
    std::string location;
    ShopType shopType = ShopType::GeneralStore;
    std::vector<std::string> items;
    std::vector<std::string> springSeeds;
    std::vector<std::string> summerSeeds;
    std::vector<std::string> fallSeeds;
    std::vector<ShopGoods> goods;
    // What the house upgrade asks for on the shelf.
    std::int32_t houseLumber = 0;
    std::int32_t houseStone = 0;
    std::vector<ShopRow> rows;

    // A row per item, a row per seed of the longest season, then a row per fixed goods.
    void ListRows();
    std::size_t SeedRows() const;
    // The list height with every row shown; the opening place sets it.
    float ContentHeight() const;
};

// Gives a listing row its kind, slot, flag and authored labels and amounts. The scene
// still sets the widgets, the sprites and the material records named by the row.
void ConfigureRow(const ShopRow& row, ShopButtonController& button);

}  // namespace furrow
