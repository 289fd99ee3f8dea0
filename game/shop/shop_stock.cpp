/*
 * Turns a shop's item list, seed lists and fixed goods into listing rows, and copies a finished
 * row onto its button. ListRows must run before ContentHeight, which counts the rows it built. A
 * row's `goods` value decides which flag ConfigureRow raises.
 */
#include "game/shop/shop_stock.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/label.hpp"
#include "game/shop/shop_button_controller.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/shop/shop_prices.hpp"

namespace furrow {
namespace {

// The slot stays 0, since fixed goods are told apart by `goods` and not by a place in a list.
ShopRow Goods(ItemType type, ShopGoods goods, std::string name, std::string price) {
    ShopRow row;
    row.itemType = type;
    row.goods = goods;
    row.name = std::move(name);
    row.price = std::move(price);
    return row;
}

// Leaves `goods` at Listed and both labels empty, so ConfigureRow raises no flag and writes no
// text for it.
ShopRow Listed(ItemType type, std::int32_t slot) {
    ShopRow row;
    row.itemType = type;
    row.slot = slot;
    return row;
}

// The milker's and the brush's names and prices come from the catalogue when the rows
// are built. A new farm has two blocks, so the first block bought is the 2000 one.
ShopRow FixedRow(ShopGoods goods, std::int32_t houseLumber, std::int32_t houseStone) {
    switch (goods) {
        case ShopGoods::Cow:
            return Goods(ItemType::Livestock, goods, "Cow", PriceLabel(kCowPrice));
        case ShopGoods::Chicken:
            return Goods(ItemType::Livestock, goods, "Chicken", PriceLabel(kChickenPrice));
        case ShopGoods::Foder:
            return Goods(ItemType::Livestock, goods, "Foder", PriceLabel(kFeedPrice));
        case ShopGoods::Grass:
            return Goods(ItemType::Livestock, goods, "Grass", PriceLabel(kFeedPrice));
        case ShopGoods::Milker:
        case ShopGoods::Brush:
            // Empty strings make ConfigureRow leave the button's labels alone.
            return Goods(ItemType::Livestock, goods, "", "");
        case ShopGoods::HouseUpgrade: {
            ShopRow house = Goods(ItemType::Upgrade, goods, "House Lvl 2", PriceLabel(kHousePrice));
            house.require1 = "Lumber";
            house.sumRequire1 = houseLumber;
            house.require2 = "Stone";
            house.sumRequire2 = houseStone;
            return house;
        }
        case ShopGoods::BagUpgrade:
            return Goods(ItemType::Upgrade, goods, "Bag Lvl 2", std::to_string(BagUpgradePrice(1)) + "G");
        case ShopGoods::FarmUpgrade:
            return Goods(ItemType::Upgrade, goods, "Farm Block", PriceLabel(FarmUpgradePrice(2)));
        case ShopGoods::Listed:
            break;
    }
    // Listed has no fixed row and ends here with a default one.
    return {};
}

}  // namespace

// These names differ from the row labels: HouseUpgrade is "House Upgrade" here and "House Lvl 2"
// on its row. Listed gives an empty string.
const char* GoodsName(ShopGoods goods) {
    switch (goods) {
        case ShopGoods::Cow:
            return "Cow";
        case ShopGoods::Chicken:
            return "Chicken";
        case ShopGoods::Foder:
            return "Foder";
        case ShopGoods::Grass:
            return "Grass";
        case ShopGoods::Milker:
            return "Milker";
        case ShopGoods::Brush:
            return "Brush";
        case ShopGoods::HouseUpgrade:
            return "House Upgrade";
        case ShopGoods::BagUpgrade:
            return "Bag Upgrade";
        case ShopGoods::FarmUpgrade:
            return "Farm Upgrade";
        case ShopGoods::Listed:
            break;
    }
    return "";
}

// Clearing first keeps a second call from doubling the rows. Slots restart at 0 for each list: two
// items, a longest season of four seeds and one fixed good give seven rows, with slots 0 to 1, 0
// to 3, then 0.
void ShopStock::ListRows() {
    rows.clear();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(items.size()); ++i)
        rows.push_back(Listed(ItemType::Items, i));
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(SeedRows()); ++i) rows.push_back(Listed(ItemType::Tools, i));
    for (ShopGoods fixed : goods) rows.push_back(FixedRow(fixed, houseLumber, houseStone));
}

// Sized for the longest season so that every season's seeds fit the same rows. With 3, 4 and 2
// seeds it gives 4, so slot 3 is past the end of the spring and fall lists.
std::size_t ShopStock::SeedRows() const { return std::max({springSeeds.size(), summerSeeds.size(), fallSeeds.size()}); }

float ShopStock::ContentHeight() const { return static_cast<float>(rows.size()) * ShopContentController::kRowHeight; }

// Every flag is assigned, false ones too, so nothing stays from an earlier row, and at most one
// ends up true. Labels are written only where the button has one and the row has text.
void ConfigureRow(const ShopRow& row, ShopButtonController& button) {
    button.itemType = row.itemType;
    button.slot = row.slot;
    button.cow = row.goods == ShopGoods::Cow;
    button.chicken = row.goods == ShopGoods::Chicken;
    button.foder = row.goods == ShopGoods::Foder;
    button.grass = row.goods == ShopGoods::Grass;
    button.milker = row.goods == ShopGoods::Milker;
    button.brush = row.goods == ShopGoods::Brush;
    button.houseUpgrade = row.goods == ShopGoods::HouseUpgrade;
    button.bagUpgrade = row.goods == ShopGoods::BagUpgrade;
    button.farmUpgrade = row.goods == ShopGoods::FarmUpgrade;
    button.sumRequire1 = row.sumRequire1;
    button.sumRequire2 = row.sumRequire2;
    if (button.nameText && !row.name.empty()) button.nameText->text = row.name;
    if (button.priceText && !row.price.empty()) button.priceText->text = row.price;
}

}  // namespace furrow
