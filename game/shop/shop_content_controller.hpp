#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "game/core/shop_event.hpp"
#include "game/shop/shop_type.hpp"

namespace engine {
class Icon;
class Label;
class Panel;
class ScrollList;
}  // namespace engine

namespace furrow {

class ShopButtonController;

class GameManager;
struct Item;
struct Tools;

// The purchase panel of one shop: the goods picked from a listing row, the quantity and
// the total, and the purchase itself. All widget and list fields are scene data and must
// be set; the HUD forwards its quantity and Buy buttons to the panel of the open shop.
class ShopContentController : public engine::Component {
public:
    static constexpr float kRowHeight = 115.6144f;  // one listing row, in list units
    static constexpr std::int32_t kMaxStack = 99;   // largest quantity of countable goods

    engine::ScrollList* contentRectTransform = nullptr;  // the list holding this shop's rows
    float fullContentHeight = 0;  // the list with every row of this shop shown; set at each opening
    ShopType shopType = ShopType::GeneralStore;
    ShopEvent onShopButtonUpdate;  // tells the rows what changed after a purchase

    std::int32_t maxBuy = 0;
    std::int32_t sumBuy = 0;
    std::int32_t price = 0;     // unit price; the quantity buttons use it for feed
    std::int32_t buyPrice = 0;  // the total to pay
    engine::Label* sumBuyText = nullptr;
    engine::Label* buyPriceText = nullptr;
    engine::Label* buyNameText = nullptr;
    engine::Icon* buyIcon = nullptr;

    // The selection: at most one of these is set.
    // The listing row whose goods are chosen, drawn highlighted; none with nothing chosen.
    const ShopButtonController* selectedRow = nullptr;
    Tools* buySeeds = nullptr;
    Item* buyItems = nullptr;
    Tools* buyTools = nullptr;
    std::string buyAnimal;  // "Cow", "Chicken", "Foder" or "Grass"
    std::string upgrade;    // "House Upgrade", "Bag Upgrade" or "Farm Upgrade"

    std::vector<Item*> itemList;   // indexed by row slot
    std::vector<Tools*> toolList;  // indexed by row slot; the season's seeds in the general store, one a seed row
    std::vector<Tools*> springToolList;
    std::vector<Tools*> summerToolList;
    std::vector<Tools*> fallToolList;
    Tools* milker = nullptr;
    Tools* brush = nullptr;

    // The house upgrade's material group: owned and required lumber and stone.
    engine::Panel* itemRequire = nullptr;
    engine::Icon* item1Sprite = nullptr;
    engine::Icon* item2Sprite = nullptr;
    engine::Label* item1HaveText = nullptr;
    engine::Label* item2HaveText = nullptr;
    engine::Label* item1SumRequireText = nullptr;
    engine::Label* item2SumRequireText = nullptr;
    std::int32_t sumRequire1 = 0;  // lumber
    std::int32_t sumRequire2 = 0;  // stone

    std::vector<std::size_t> nullSlot;  // free bag item slots found for an item purchase

    // Keeps the owned-material labels and the general store's seed list current.
    void Update() override;

    // Quantity plus (true) or minus (false).
    void onButtonClick(bool i);
    // Buys the selection; every press ends with a save, whatever the outcome.
    void onBuyButtonClick();
    // Puts the selected seed or tool into the first free bag tool slot.
    void onNameNotFound();

    // No goods selected, quantity and total 0, no icon, name "-".
    void ClearSelection();
    // Writes the quantity and total labels as plain numbers.
    void WriteAmounts();
    // Fades the material group in (1) or out (0).
    void FadeRequirement(float alpha);
    // A row left the list: the list gets one row shorter.
    void Shrink();

private:
    // False (after telling the player) when the money does not cover the total.
    bool CanPay(GameManager& game);
    void Pay(GameManager& game);
    void Refuse(GameManager& game, const char* logLine, const char* trigger = nullptr, const std::string& notice = "");
    bool Selected() const;  // a row's goods are chosen
    void BuySeeds(GameManager& game);
    void BuyItems(GameManager& game);
    void BuyTool();
    void BuyAnimal(GameManager& game);
    void BuyUpgrade(GameManager& game);
    void UpgradeHouse(GameManager& game);
    void UpgradeBag(GameManager& game);
    void UpgradeFarm(GameManager& game);
    // After countable goods: the same goods stay selected at quantity 1.
    void KeepSelectionAtOne(std::int32_t unitPrice);
    void FollowSeason(const std::string& season);
};

}  // namespace furrow
