#pragma once

#include <array>
#include <string>

#include "engine/component.hpp"
#include "engine/sequencer.hpp"
#include "game/core/game_event.hpp"

namespace engine {
class GameObject;
class Icon;
class Label;
class Panel;
class ScrollList;
struct Sprite;
}  // namespace engine

namespace furrow {

class ShippingBoxData;
class ShopContentController;

// The HUD: the clock, the date and season, the money and the weather icon; the bag's
// slots and the tool in hand; the storage panel (tool box, shipping box, shelf) and the
// shop panel frame, whose quantity and Buy buttons it forwards to the open shop.
class UIController : public engine::Component {
public:
    static constexpr int kItemSlots = 9;  // three groups of three
    static constexpr int kToolSlots = 6;
    static constexpr int kStorageSlots = 15;  // the largest storage, the tool box
    static constexpr float kPanelFade = 0.15f;

    GameEvent OnUIBack;       // the panels were closed
    std::string storageType;  // "Tool Box", "Shipping Box" or "Shelf"; set before OnShowStorage
    std::string shopType;     // the open shop's place name
    ShopContentController* shopContentController = nullptr;  // the open shop's purchase panel

    engine::Label* seasonText = nullptr;
    engine::Label* minutText = nullptr;
    engine::Label* hourText = nullptr;
    engine::Label* dateText = nullptr;
    engine::Label* amPmText = nullptr;
    engine::Label* moneyText = nullptr;
    engine::Icon* weather = nullptr;
    const engine::Sprite* sunnyIcon = nullptr;
    const engine::Sprite* rainyIcon = nullptr;
    const engine::Sprite* snowyIcon = nullptr;
    const engine::Sprite* moonIcon = nullptr;  // a clear night shows the moon in place of the sun

    engine::Icon* equipToolIcon = nullptr;  // the tool in hand
    engine::Label* stockText = nullptr;     // its seed count, for a seed bag
    engine::GameObject* equipUI = nullptr;  // shown and hidden by the mini-games
    engine::Panel* miniGameCanvas = nullptr;
    engine::GameObject* fishingRoll = nullptr;

    engine::Panel* storageCanvas = nullptr;
    engine::Label* storageTittleText = nullptr;
    std::array<engine::Icon*, kStorageSlots> toolSlotStorageIcon{};
    std::array<engine::Label*, kStorageSlots> sumToolStorageText{};
    // The shipping box's own: what a piece in each slot sells for, and tonight's pay-out.
    std::array<engine::Label*, kStorageSlots> priceStorageText{};
    engine::Label* payOutText = nullptr;

    // The shop panel's root; its third child (index 2) carries the scrolling list.
    engine::Panel* shopCanvas = nullptr;
    engine::Label* shopTittleText = nullptr;

    engine::Panel* bagCanvas = nullptr;        // the bag page
    engine::Panel* infoCanvas = nullptr;       // the information page
    engine::Panel* itemSlotCanvas1 = nullptr;  // bag item slots 0-2
    engine::Panel* itemSlotCanvas2 = nullptr;  // 3-5
    engine::Panel* itemSlotCanvas3 = nullptr;  // 6-8
    std::array<engine::Icon*, kItemSlots> itemSlotIcon{};
    std::array<engine::Icon*, kToolSlots> toolSlotIcon{};
    std::array<engine::Label*, kToolSlots> sumToolText{};

    // Carries a ScenePause: while a storage or shop panel is open the game's time stands
    // still, so reading a shop or sorting a box costs the player no daylight.
    engine::GameObject* timeHold = nullptr;

    engine::Panel* messagePanel = nullptr;  // a short message to the player
    engine::Label* messageText = nullptr;

    // Listens for the save's messages already here: an unreadable save is reported while
    // the hub loads, before any HUD has started.
    void Awake() override;
    void Start() override;
    void Update() override;
    // Repaints what depends on the bag, the hand and the open storage, and takes one
    // step of the bag's capacity rule.
    void UiUpdate();
    // Opens (true) or closes (false) the storage panel for `storageType`.
    void showStorage(bool on);
    // Opens or closes the shop panel for `shopType`.
    void showShop(bool on);
    // The panels' close button (with false): closes both panels and fires OnUIBack.
    void hideStorage(bool on);
    // The shop panel's plus (true) and minus (false) buttons, for the open shop.
    void onButtonClick(bool i);
    // The shop panel's Buy button, for the open shop.
    void onBuyButtonClick();
    // A storage slot was tapped: the tool box gives its tool back; the other containers
    // keep their goods and say so.
    void StorageSlotClick(std::size_t i);
    // Shows the player one short message for `seconds`, then fades it out.
    void ShowMessage(const std::string& text, float seconds = 8);

private:
    void WriteSeasonAndDate();
    void ColourSeason();
    void WriteClock();
    void ShowWeather();
    void FadeItemSlotGroups();
    void PaintHand();
    void PaintBagItems();
    void PaintBagTools();
    void PaintOpenStorage();
    void PaintToolBox();
    void PaintShippingPrices(const ShippingBoxData* box);
    void FadePanel(engine::Panel& panel, bool on);
    void HoldTimeWhileOpen();
    void FadeShop(bool on);
    engine::ScrollList* ShopList() const;

    engine::Sequencer::Handle messageSequence_ = 0;
};

}  // namespace furrow
