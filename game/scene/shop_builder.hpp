#pragma once

#include <string>

#include "game/scene/scene_kit.hpp"

namespace engine {
class GameObject;
class Icon;
class Label;
class Panel;
class ScrollList;
}  // namespace engine

namespace furrow {

class Catalogue;
class ShopContentController;
class UIController;
struct ShopRow;
struct ShopStock;

// Furnishes the HUD's shop panel and the three shops of the town: the purchase area
// (picture, name, quantity with its plus and minus, total, Buy, the house's material
// group) that every shop shares, each shop's listing rows in the panel's one scrolling
// list, and each shop's purchase panel on the place that opens it.
class ShopBuilder {
public:
    ShopBuilder(SceneKit& kit, UIController& hud, const Catalogue& catalogue);

    // The purchase area; once, before the shops.
    void BuildPurchaseArea();
    // One shop: its purchase panel on `place` and its rows in the list.
    void BuildShop(const ShopStock& stock, engine::GameObject& place);

private:
    void BuildRequirement(engine::GameObject& panel);
    void WirePanel(ShopContentController& shop) const;
    void BuildRow(const ShopStock& stock, const ShopRow& authored, ShopContentController& shop);
    static std::string RowName(const ShopStock& stock, const ShopRow& row);

    SceneKit& kit_;
    UIController& hud_;
    const Catalogue& catalogue_;
    engine::ScrollList* list_ = nullptr;
    // The purchase area that every shop's panel writes.
    engine::Label* sumBuyText_ = nullptr;
    engine::Label* buyPriceText_ = nullptr;
    engine::Label* buyNameText_ = nullptr;
    engine::Icon* buyIcon_ = nullptr;
    engine::Panel* itemRequire_ = nullptr;
    engine::Icon* item1Sprite_ = nullptr;
    engine::Icon* item2Sprite_ = nullptr;
    engine::Label* item1HaveText_ = nullptr;
    engine::Label* item2HaveText_ = nullptr;
    engine::Label* item1SumRequireText_ = nullptr;
    engine::Label* item2SumRequireText_ = nullptr;
};

}  // namespace furrow
