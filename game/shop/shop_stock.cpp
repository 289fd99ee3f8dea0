/*
 * Builds the rows that each shop lists and copies them onto the row controllers. Stocks makes one
 * ShopStock per shop from the configured lists. Rows backed by a list carry a slot into it, while
 * animals, feed, animal tools and upgrades carry a ShopGoods value, which ConfigureRow turns into
 * the controller's flags. Fixed prices are read from shop_prices.hpp, so a change there reaches
 * these labels too.
 */
#include "game/shop/shop_stock.hpp"

#include <string>
#include <utility>

#include "engine/ui/label.hpp"
#include "game/shop/shop_button_controller.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/shop/shop_prices.hpp"

namespace furrow {
namespace {

// The slot stays 0, because such a row is told apart by its goods and not by a list position.
ShopRow Goods(ItemType type, ShopGoods goods, std::string name, std::string price) {
    ShopRow row;
    row.itemType = type;
    row.goods = goods;
    row.name = std::move(name);
    row.price = std::move(price);
    return row;
}

// With goods left at Listed and both labels empty, ConfigureRow sets no goods flag and leaves the
// label widgets alone.
ShopRow Listed(ItemType type, std::int32_t slot) {
    ShopRow row;
    row.itemType = type;
    row.slot = slot;
    return row;
}

}  // namespace

// Counts rows whether or not they are showing: the poultry shop's six give 6 * 115.6144 =
// 693.6864.
float ShopStock::ContentHeight() const {
    return static_cast<float>(rows.size()) * ShopContentController::kRowHeight;
}

ShopStock ShopStock::GeneralStore(std::vector<std::string> items, std::vector<std::string> springSeeds,
                                  std::vector<std::string> summerSeeds, std::vector<std::string> fallSeeds) {
    ShopStock stock;
    stock.shopType = ShopType::GeneralStore;
    stock.place = "General Store";
    stock.items = std::move(items);
    stock.springSeeds = std::move(springSeeds);
    stock.summerSeeds = std::move(summerSeeds);
    stock.fallSeeds = std::move(fallSeeds);
    // The loops count the stock's own lists, because the parameters have been moved from by now.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(stock.items.size()); ++i)
        stock.rows.push_back(Listed(ItemType::Items, i));
    // One set of seed rows serves all seasons: slots start again at 0 and their number follows the
    // spring list.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(stock.springSeeds.size()); ++i)
        stock.rows.push_back(Listed(ItemType::Tools, i));
    // Level 1 is the bag before any upgrade, so BagUpgradePrice(1) puts 2000 on the label.
    stock.rows.push_back(Goods(ItemType::Upgrade, ShopGoods::BagUpgrade, "Bag Lvl 2", std::to_string(BagUpgradePrice(1)) + "G"));
    return stock;
}

// The milker's and the brush's names and prices come from the catalogue when the rows
// are built.
ShopStock ShopStock::Poultry() {
    ShopStock stock;
    stock.shopType = ShopType::Livestocks;
    stock.place = "Poultry";
    stock.rows = {
        Goods(ItemType::Livestock, ShopGoods::Cow, "Cow", PriceLabel(kCowPrice)),
        Goods(ItemType::Livestock, ShopGoods::Chicken, "Chicken", PriceLabel(kChickenPrice)),
        Goods(ItemType::Livestock, ShopGoods::Foder, "Foder", PriceLabel(kFeedPrice)),
        Goods(ItemType::Livestock, ShopGoods::Grass, "Grass", PriceLabel(kFeedPrice)),
        Goods(ItemType::Livestock, ShopGoods::Milker, "", ""),
        Goods(ItemType::Livestock, ShopGoods::Brush, "", ""),
    };
    return stock;
}

ShopStock ShopStock::Carpenter(std::vector<std::string> items, std::int32_t houseLumber, std::int32_t houseStone) {
    ShopStock stock;
    stock.shopType = ShopType::Carpenter;
    stock.place = "Carpenter";
    stock.items = std::move(items);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(stock.items.size()); ++i)
        stock.rows.push_back(Listed(ItemType::Items, i));
    ShopRow house = Goods(ItemType::Upgrade, ShopGoods::HouseUpgrade, "House Lvl 2", PriceLabel(kHousePrice));
    house.require1 = "Lumber";
    house.sumRequire1 = houseLumber;
    house.require2 = "Stone";
    house.sumRequire2 = houseStone;
    stock.rows.push_back(house);
    // A new farm has two blocks, so the first block bought is the 2000 one.
    stock.rows.push_back(Goods(ItemType::Upgrade, ShopGoods::FarmUpgrade, "Farm Block", PriceLabel(FarmUpgradePrice(2))));
    return stock;
}

// The lists are passed by value, so the stocks own copies and this object can be asked again.
std::vector<ShopStock> ShopLists::Stocks() const {
    return {ShopStock::GeneralStore(generalStoreItems, springSeeds, summerSeeds, fallSeeds), ShopStock::Poultry(),
            ShopStock::Carpenter(carpenterItems, houseLumber, houseStone)};
}

void ConfigureRow(const ShopRow& row, ShopButtonController& button) {
    button.itemType = row.itemType;
    button.slot = row.slot;
    // At most one of these nine flags ends up true, and assigning them all clears whatever an
    // earlier row had set.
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
    // An empty string means the text is filled in elsewhere, so it must not wipe the label.
    if (button.nameText && !row.name.empty()) button.nameText->text = row.name;
    if (button.priceText && !row.price.empty()) button.priceText->text = row.price;
}

}  // namespace furrow
