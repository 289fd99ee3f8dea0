#pragma once

#include <cstdint>
#include <string>

#include "engine/component.hpp"
#include "game/shop/item_type.hpp"

namespace engine {
class Button;
class Icon;
class Label;
struct Sprite;
}  // namespace engine

namespace furrow {

class ShopContentController;
struct Item;
struct Tools;

// One listing row of a shop. Every row hears every shop opening: a row of another shop
// hides, a row of the opened shop decides from the game state whether it is on offer and
// what it shows. Tapping it selects its goods in the open shop's purchase panel.
class ShopButtonController : public engine::Component {
public:
    ItemType itemType = ItemType::Items;
    std::int32_t slot = 0;  // into the open shop's item or seed list (Items and Tools rows)
    // The open shop's panel; taken from `openShop` at every opening.
    ShopContentController* shopContentController = nullptr;
    // Where the HUD keeps the open shop's panel (its shopContentController field). The
    // place that opens a shop sets it before OnShowShop fires.
    ShopContentController* const* openShop = nullptr;
    // The shop whose list this row is in. The general store and the carpenter both list
    // Items rows, so without it each would also show the other's item rows.
    const ShopContentController* listedBy = nullptr;

    engine::Icon* icon = nullptr;
    engine::Label* nameText = nullptr;
    engine::Label* priceText = nullptr;
    // A seed row's crop: its season, the days to its first harvest and what it sells for.
    engine::Label* detailsText = nullptr;
    engine::Button* button = nullptr;  // the row itself, tinted while it is the selection

    // What a Livestock row sells (one set).
    bool cow = false;
    bool chicken = false;
    bool foder = false;
    bool grass = false;
    bool milker = false;
    bool brush = false;
    // What an Upgrade row sells (one set).
    bool houseUpgrade = false;
    bool bagUpgrade = false;
    bool farmUpgrade = false;

    const engine::Sprite* cowSprite = nullptr;
    const engine::Sprite* chickenSprite = nullptr;
    const engine::Sprite* foderSprite = nullptr;
    const engine::Sprite* grassSprite = nullptr;
    const engine::Sprite* houseSprite = nullptr;
    const engine::Sprite* bagSprite = nullptr;
    const engine::Sprite* farmSprite = nullptr;

    // The house upgrade's materials: lumber and the amount of it, stone and the amount.
    const Item* itemRequire1 = nullptr;
    const Item* itemRequire2 = nullptr;
    std::int32_t sumRequire1 = 0;
    std::int32_t sumRequire2 = 0;

    // Subscribes the listing refresh to OnShowShop for the life of the scene.
    void Start() override;
    // The listing refresh for the shop whose panel is `panel`.
    void showShop(ShopContentController& panel);
    // The row's button: selects its goods in the open panel.
    void onButtonClick();
    // A purchase changed what this row shows ("Bag Update", "Milker", ...).
    void ButtonUpdate(const std::string& x);
    // Tints the row while its goods are the open shop's selection.
    void Update() override;

private:
    void Refresh(ShopContentController& panel);
    void RefreshGeneralStore(ShopContentController& panel);
    void RefreshPoultry(ShopContentController& panel);
    void RefreshCarpenter(ShopContentController& panel);
    void ShowListEntry(const std::string& name, const engine::Sprite* sprite, std::int32_t price);
    void ShowCrop(const Tools& seed);
    void ShowFarmPrice(std::int32_t totalFarm);
    void Show(bool on);
    void HideAndShrink();
    bool OwnsTool(const std::string& name) const;
    bool SellsOnePiece() const;
    // Fills the panel's selection from this row; false when the row has nothing to sell.
    bool Select(ShopContentController& panel);
    void SelectHouse(ShopContentController& panel);
};

}  // namespace furrow
