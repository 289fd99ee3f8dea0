#include "game/ui/ui_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/shop/shop_prices.hpp"

namespace furrow {
namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The widgets below are wired by the scene; one the scene has not built yet is skipped
// so the HUD can grow piece by piece.
void ShowIcon(engine::Icon* icon, const engine::Sprite* sprite) {
    if (!icon) return;
    icon->sprite = sprite;
    icon->SetEnabled(true);
}

void HideWidget(engine::Component* widget) {
    if (widget) widget->SetEnabled(false);
}

void ShowCount(engine::Label* label, int count) {
    if (!label) return;
    label->text = std::to_string(count);
    label->SetEnabled(true);
}

bool IsCan(const Tools* tool) { return tool && tool->toolType == "Watering Can"; }

// The clock reads night from eight in the evening until six in the morning, as the light does.
bool IsNight(std::int32_t hour, const std::string& amPM) {
    if (amPM == "PM") return hour >= 8 && hour != 12;
    return hour < 6 || hour == 12;
}

// A tool's picture with what it has left: the seeds in a seed bag, the water in a can;
// nothing for an empty slot.
void PaintTool(engine::Icon* icon, engine::Label* count, const Tools* tool, int seeds) {
    if (!tool) {
        HideWidget(icon);
        HideWidget(count);
        return;
    }
    ShowIcon(icon, tool->Icon);
    if (tool->toolType == "Seed") ShowCount(count, seeds);
    else if (IsCan(tool)) ShowCount(count, tool->waterStock);
    else HideWidget(count);
}

// An item's picture and its stored count; nothing for an empty slot.
void PaintStoredItem(engine::Icon* icon, engine::Label* count, const Item* item, int pieces) {
    if (!item) {
        HideWidget(icon);
        HideWidget(count);
        return;
    }
    ShowIcon(icon, item->Icon);
    ShowCount(count, pieces);
}

// Alpha of item slot group `group` (0..2) at bag `level`, or a negative value to
// leave it as it is.
float ItemGroupAlpha(int level, int group) {
    if (level < 1 || level > 3) return -1;
    return group < level ? 1.0f : 0.0f;
}

}  // namespace

void UIController::Awake() {
    if (GameManager* game = GameManager::Buat())
        game->OnSaveMessage.AddListener(lifetime(), [this](const std::string& text) { ShowMessage(text); });
}

void UIController::Start() {
    WriteSeasonAndDate();
    // Coloured once: a season that changes during play keeps its colour until the next start.
    ColourSeason();
    UiUpdate();
    GameManager& game = *GameManager::Buat();
    game.OnShowStorage.AddListener(lifetime(), [this](bool on) { showStorage(on); });
    game.OnShowShop.AddListener(lifetime(), [this](bool on) { showShop(on); });
    game.OnUiUpdate.AddListener(lifetime(), [this] { UiUpdate(); });
}

void UIController::Update() {
    const GameManager& game = *GameManager::Buat();
    FadeItemSlotGroups();
    moneyText->text = std::to_string(game.money) + " G";
    WriteSeasonAndDate();
    amPmText->text = game.amPM;
    WriteClock();
    ShowWeather();
    // Watering and the pond change the can's water without a HUD refresh.
    if (IsCan(game.toolEquip)) ShowCount(stockText, game.toolEquip->waterStock);
}

void UIController::UiUpdate() {
    PaintHand();
    PaintBagItems();
    if (BagData* bag = GameManager::Buat()->bagData) bag->CapacityStep();
    PaintBagTools();
    PaintOpenStorage();
}

void UIController::showStorage(bool on) {
    storageCanvas->gameObject().SetActive(on);
    FadePanel(*storageCanvas, on);
    GameManager& game = *GameManager::Buat();
    if (storageType == "Tool Box") {
        game.toolBoxData->toolBoxShow = on;
        storageTittleText->text = "Tools Box";
    } else if (storageType == "Shipping Box") {
        game.shippingBoxData->shippingBoxShow = on;
        storageTittleText->text = "Shipping Box";
    } else if (storageType == "Shelf") {
        game.shelfData->shelfBoxShow = on;
        storageTittleText->text = "Shelf";
    }
    shopCanvas->gameObject().SetActive(false);
    HoldTimeWhileOpen();
    UiUpdate();
}

void UIController::showShop(bool on) {
    shopCanvas->gameObject().SetActive(on);
    FadeShop(on);
    // Every shop names itself: the poultry shop or the carpenter must not open under the
    // title of the shop visited before.
    shopTittleText->text = shopType;
    storageCanvas->gameObject().SetActive(false);
    HoldTimeWhileOpen();
    UiUpdate();
}

void UIController::hideStorage(bool on) {
    FadeShop(on);
    FadePanel(*storageCanvas, on);
    OnUIBack.Invoke();
    GameManager& game = *GameManager::Buat();
    game.toolBoxData->toolBoxShow = on;
    game.shippingBoxData->shippingBoxShow = on;
    game.shelfData->shelfBoxShow = on;
    storageCanvas->gameObject().SetActive(on);
    shopCanvas->gameObject().SetActive(on);
    HoldTimeWhileOpen();
    // The rows subscribe afresh at the next opening, so each hears a purchase once.
    if (shopContentController) shopContentController->onShopButtonUpdate.RemoveAllListeners();
}

void UIController::onButtonClick(bool i) {
    if (shopContentController) shopContentController->onButtonClick(i);
}

void UIController::onBuyButtonClick() {
    if (shopContentController) shopContentController->onBuyButtonClick();
}

void UIController::StorageSlotClick(std::size_t i) {
    GameManager& game = *GameManager::Buat();
    const auto holds = [i](const ItemContainer* box) { return i < box->itemSlot.size() && box->itemSlot[i]; };
    if (ToolBoxData* box = game.toolBoxData; box && box->toolBoxShow) box->StoretoBag(i);
    else if (const ShippingBoxData* box = game.shippingBoxData; box && box->shippingBoxShow && holds(box))
        game.Refuse("Shipped goods are paid for in the morning");
    else if (const ShelfData* shelf = game.shelfData; shelf && shelf->shelfBoxShow && holds(shelf))
        game.Refuse("What is on the shelf stays there");
}

void UIController::ShowMessage(const std::string& text, float seconds) {
    constexpr float kFadeSeconds = 0.5f;
    if (!messagePanel || !messageText) return;  // a HUD built without its message strip
    messageText->text = text;
    messagePanel->gameObject().SetActive(true);
    messagePanel->alpha = 1;
    engine::Scene& s = scene();
    s.sequences().Stop(messageSequence_);
    messageSequence_ =
        s.sequences().Start(lifetime(), engine::Sequence()
                                            .Wait(seconds)
                                            .Then([this, &s] { s.tweens().FadeAlpha(*messagePanel, 0, kFadeSeconds); })
                                            .Wait(kFadeSeconds)
                                            .Then([this] { messagePanel->gameObject().SetActive(false); }));
}

void UIController::WriteSeasonAndDate() {
    const GameManager& game = *GameManager::Buat();
    seasonText->text = game.season;
    dateText->text = "(" + std::to_string(game.date) + ", " + game.day + ")";
}

void UIController::ColourSeason() {
    const std::string& season = GameManager::Buat()->season;
    if (season == "Spring") seasonText->color = {1, 0, 1, 1};
    else if (season == "Summer") seasonText->color = {0, 1, 0, 1};
    else if (season == "Autumn") seasonText->color = {1, 0.92156863f, 0.015686275f, 1};
    else if (season == "Winter") seasonText->color = {0, 1, 1, 1};
}

void UIController::WriteClock() {
    const GameManager& game = *GameManager::Buat();
    minutText->text = TwoDigits(game.timeMinut);
    hourText->text = TwoDigits(game.timeHour);
}

void UIController::ShowWeather() {
    const GameManager& game = *GameManager::Buat();
    const std::string& now = game.weather;
    if (now == "Sunny") weather->sprite = IsNight(game.timeHour, game.amPM) && moonIcon ? moonIcon : sunnyIcon;
    else if (now == "Rainy") weather->sprite = rainyIcon;
    else if (now == "Snowy") weather->sprite = snowyIcon;
}

// Restarted every tick: a fade started again begins from the current alpha, so a level
// change slides the rows in or out and a steady level keeps them where they are.
void UIController::FadeItemSlotGroups() {
    const BagData* bag = GameManager::Buat()->bagData;
    if (!bag) return;
    engine::Panel* groups[] = {itemSlotCanvas1, itemSlotCanvas2, itemSlotCanvas3};
    for (int g = 0; g < 3; ++g) {
        const float to = ItemGroupAlpha(bag->level, g);
        if (groups[g] && to >= 0) scene().tweens().FadeAlpha(*groups[g], to, kPanelFade, true);
    }
}

void UIController::PaintHand() {
    const Tools* hand = GameManager::Buat()->toolEquip;
    PaintTool(equipToolIcon, stockText, hand, hand ? hand->seedStock : 0);
}

void UIController::PaintBagItems() {
    const BagData* bag = GameManager::Buat()->bagData;
    if (!bag) return;
    const std::size_t shown = std::min(bag->itemSlot.size(), itemSlotIcon.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (const Item* item = bag->itemSlot[i]) ShowIcon(itemSlotIcon[i], item->Icon);
        else HideWidget(itemSlotIcon[i]);
    }
}

void UIController::PaintBagTools() {
    const BagData* bag = GameManager::Buat()->bagData;
    if (!bag) return;
    for (std::size_t i = 0; i < bag->toolSlot.size(); ++i) {
        PaintTool(toolSlotIcon[i], sumToolText[i], bag->toolSlot[i], bag->toolStock[i]);
    }
}

// Only the storage that is open is painted: the first of the three flags that is set.
void UIController::PaintOpenStorage() {
    const GameManager& game = *GameManager::Buat();
    const std::size_t slots = toolSlotStorageIcon.size();
    const bool shipping = game.shippingBoxData && game.shippingBoxData->shippingBoxShow &&
                          !(game.toolBoxData && game.toolBoxData->toolBoxShow);
    PaintShippingPrices(shipping ? game.shippingBoxData : nullptr);
    if (game.toolBoxData && game.toolBoxData->toolBoxShow) {
        const ToolBoxData& box = *game.toolBoxData;
        for (std::size_t i = 0; i < std::min(slots, box.toolSlot.size()); ++i)
            PaintTool(toolSlotStorageIcon[i], sumToolStorageText[i], box.toolSlot[i], box.stockSlot[i]);
        return;
    }
    const ItemContainer* items = nullptr;
    if (game.shippingBoxData && game.shippingBoxData->shippingBoxShow) items = game.shippingBoxData;
    else if (game.shelfData && game.shelfData->shelfBoxShow) items = game.shelfData;
    if (!items) return;
    for (std::size_t i = 0; i < std::min(slots, items->itemSlot.size()); ++i)
        PaintStoredItem(toolSlotStorageIcon[i], sumToolStorageText[i], items->itemSlot[i], items->stockSlot[i]);
}

// On real time: the panels fade while the game's time stands still for them.
// What each piece in the box sells for and what the morning pays for them all; nothing
// of it for the other storages (`box` null).
void UIController::PaintShippingPrices(const ShippingBoxData* box) {
    for (std::size_t i = 0; i < priceStorageText.size(); ++i) {
        const Item* item = box && i < box->itemSlot.size() ? box->itemSlot[i] : nullptr;
        if (!priceStorageText[i]) continue;
        if (!item) {
            HideWidget(priceStorageText[i]);
            continue;
        }
        priceStorageText[i]->text = PriceLabel(item->price);
        priceStorageText[i]->SetEnabled(true);
    }
    if (!payOutText) return;
    if (!box) return HideWidget(payOutText);
    payOutText->text = "Tonight: " + PriceLabel(box->Sum());
    payOutText->SetEnabled(true);
}

void UIController::FadePanel(engine::Panel& panel, bool on) {
    scene().tweens().FadeAlpha(panel, on ? 1.0f : 0.0f, kPanelFade, true);
    panel.interactable = on;
}

// The shop panel stays active but closed between visits (its rows must hear every
// opening), so an open shop is one that takes taps.
void UIController::HoldTimeWhileOpen() {
    if (!timeHold) return;
    const bool shopOpen = shopCanvas->gameObject().activeSelf() && shopCanvas->interactable;
    timeHold->SetActive(storageCanvas->gameObject().activeSelf() || shopOpen);
}

void UIController::FadeShop(bool on) {
    FadePanel(*shopCanvas, on);
    if (engine::ScrollList* list = ShopList()) list->scrollEnabled = on;
}

engine::ScrollList* UIController::ShopList() const {
    const auto& children = shopCanvas->gameObject().transform.children;
    return children.size() > 2 ? children[2]->GetComponent<engine::ScrollList>() : nullptr;
}

}  // namespace furrow
