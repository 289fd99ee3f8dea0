/*
 * Carries a purchase from the chosen goods to the player's bag, livestock, house or farm. A
 * listing row fills in the selection, the quantity buttons change the count and the total, and the
 * Buy press checks that something is chosen and affordable before handing over to the code for
 * that kind of goods. That code looks for room or materials where they are needed, then changes
 * the game state and takes the money. The total field is what gets charged, so it is reset after
 * the payment and not before.
 */
#include "game/shop/shop_content_controller.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/saturating_add.hpp"
#include "engine/scene.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr float kFadeSeconds = UIController::kPanelFade;
// Applies to cows and chickens separately, so a farm can hold three of both.
constexpr std::int32_t kMaxAnimals = 3;

}  // namespace

void ShopContentController::Update() {
    GameManager* game = GameManager::Buat();
    if (!game) return;
    item1HaveText->text = std::to_string(game->shelfData->lumberSum);
    item2HaveText->text = std::to_string(game->shelfData->stoneSum);
    if (shopType == ShopType::GeneralStore) FollowSeason(game->season);
}

// There is a seed row for every entry of the longest season's list. A shorter season
// fills its last rows with empty entries, and winter, when no seeds grow, all of them:
// an empty entry hides its row and shortens the list.
void ShopContentController::FollowSeason(const std::string& season) {
    const std::size_t seedRows = std::max({springToolList.size(), summerToolList.size(), fallToolList.size()});
    if (season == "Spring") toolList = springToolList;
    else if (season == "Summer") toolList = summerToolList;
    else if (season == "Autumn") toolList = fallToolList;
    else if (season == "Winter") toolList.clear();
    else return;
    // Keeps the length fixed through the year, so a seed row's slot finds a null instead of
    // running past the end. With spring, summer and fall lists of 5, 6 and 4 there are 6 rows, and
    // autumn leaves slots 4 and 5 null.
    toolList.resize(seedRows, nullptr);
}

void ShopContentController::ClearSelection() {
    selectedRow = nullptr;
    buySeeds = nullptr;
    buyItems = nullptr;
    buyTools = nullptr;
    buyAnimal.clear();
    upgrade.clear();
    sumBuy = 0;
    buyPrice = 0;
    WriteAmounts();
    buyIcon->gameObject().SetActive(false);
    buyNameText->text = "-";
}

void ShopContentController::WriteAmounts() {
    sumBuyText->text = std::to_string(sumBuy);
    buyPriceText->text = std::to_string(buyPrice);
}

void ShopContentController::FadeRequirement(float alpha) {
    scene().tweens().FadeAlpha(*itemRequire, alpha, kFadeSeconds, true);  // the shop holds the game's time
}

void ShopContentController::Shrink() {
    contentRectTransform->contentHeight -= kRowHeight;
    contentRectTransform->ScrollBy(0);  // a list scrolled to its end stays within what is left
}

void ShopContentController::onButtonClick(bool i) {
    // At a limit the press does nothing at all: a cow's total is not a unit price times one.
    if (i && sumBuy >= maxBuy && Selected())
        return GameManager::Buat()->Refuse(maxBuy == 1 ? std::string("One at a time")
                                                       : "At most " + std::to_string(maxBuy) + " at once");
    // Minus stops at 1, and does nothing at 0, when no goods are chosen.
    if (i ? sumBuy >= maxBuy : sumBuy < 2) return;
    // The total is then worked out afresh from the unit price: going from 2 to 3 seeds at 20 G
    // gives 60.
    sumBuy += i ? 1 : -1;
    // Tools and upgrades come one at a time, so their total never follows the quantity.
    if (buySeeds) buyPrice = buySeeds->price * sumBuy;
    else if (buyItems) buyPrice = buyItems->price * sumBuy;
    else if (!buyAnimal.empty()) buyPrice = price * sumBuy;
    WriteAmounts();
}

bool ShopContentController::Selected() const {
    return buySeeds || buyItems || buyTools || !buyAnimal.empty() || !upgrade.empty();
}

void ShopContentController::onBuyButtonClick() {
    GameManager& game = *GameManager::Buat();
    if (!Selected()) game.Refuse("Pick something from the list first");
    else if (CanPay(game)) {
        // These tests are independent and rely on at most one kind being set; two set at once
        // would both be bought, though the money was checked against one total.
        if (buySeeds) BuySeeds(game);
        if (buyItems) BuyItems(game);
        if (buyTools) BuyTool();
        if (!buyAnimal.empty()) BuyAnimal(game);
        if (!upgrade.empty()) BuyUpgrade(game);
    }
    game.Saving();
}

bool ShopContentController::CanPay(GameManager& game) {
    // An exact match is enough: 150 G pays a total of 150 and leaves 0.
    if (game.money >= buyPrice) return true;
    Refuse(game, "Not enough cash", "NotEnoughCash");
    return false;
}

// Charges the current total without a check of its own, so buyPrice must still hold the amount
// that CanPay approved.
void ShopContentController::Pay(GameManager& game) { game.money -= buyPrice; }

// The HUD triggers bring their own notice; a refusal without one brings `notice`.
void ShopContentController::Refuse(GameManager& game, const char* logLine, const char* trigger,
                                   const std::string& notice) {
    game.PlaySound(game.alertSound);
    if (trigger) game.SetTrigger(trigger);
    if (!notice.empty()) game.Refuse(notice, false);
    engine().log.Log(logLine);
}

// Call it after Pay, since it replaces the total. Five seeds at 20 G are charged as 100, then the
// panel shows 1 and 20.
void ShopContentController::KeepSelectionAtOne(std::int32_t unitPrice) {
    sumBuy = 1;
    buyPrice = unitPrice;
    WriteAmounts();
}

// Adds to the stack that already has this seed's name; a free slot is used just when no such stack
// is found.
void ShopContentController::BuySeeds(GameManager& game) {
    BagData& bag = *game.bagData;
    for (std::size_t i = 0; i < BagData::kToolSlots; ++i) {
        Tools* tool = bag.toolSlot[i];
        if (!tool || tool->name != buySeeds->name) continue;
        // Tested before anything changes, so a stack whose count would overflow leaves money and
        // stock as they were.
        if (!engine::SumFits(bag.toolStock[i], sumBuy)) return Refuse(game, "Bag is Full", "BagFull");
        game.PlaySound(game.buySound);
        bag.SetToolSlot(i, tool, bag.toolStock[i] + sumBuy);
        Pay(game);
        game.OnUiUpdate.Invoke();
        KeepSelectionAtOne(buySeeds->price);
        return;
    }
    onNameNotFound();
}

void ShopContentController::BuyItems(GameManager& game) {
    BagData& bag = *game.bagData;
    nullSlot.clear();
    for (std::size_t i = 0; i < bag.itemSlot.size() && nullSlot.size() < static_cast<std::size_t>(sumBuy); ++i)
        if (!bag.itemSlot[i]) nullSlot.push_back(i);
    // All or nothing: each piece needs a slot of its own, so four pieces with three free slots are
    // refused and none is bought.
    if (nullSlot.size() < static_cast<std::size_t>(sumBuy)) {
        Refuse(game, "Bag is Full", "BagFull");
        return;
    }
    // AddItem fills the first empty slot, which is each found slot in turn.
    for (std::size_t n = 0; n < nullSlot.size(); ++n) {
        game.PlaySound(game.buySound);
        bag.AddItem(*buyItems);
    }
    Pay(game);
    game.OnUiUpdate.Invoke();
    KeepSelectionAtOne(buyItems->price);
    nullSlot.clear();
}

void ShopContentController::BuyTool() {
    buyPrice = buyTools->price;
    onNameNotFound();
}

// BuySeeds and BuyTool come here once CanPay has passed; with no free slot the purchase is refused
// and nothing is charged.
void ShopContentController::onNameNotFound() {
    GameManager& game = *GameManager::Buat();
    BagData& bag = *game.bagData;
    auto empty = std::find(bag.toolSlot.begin(), bag.toolSlot.end(), nullptr);
    if (empty == bag.toolSlot.end()) {
        Refuse(game, "Bag is Full", "BagFull");
    } else {
        const auto slotIndex = static_cast<std::size_t>(empty - bag.toolSlot.begin());
        game.PlaySound(game.buySound);
        if (buySeeds) {
            // The labels stay, so the next press adds to the seeds now in the bag.
            bag.SetToolSlot(slotIndex, buySeeds, sumBuy);
            Pay(game);
        } else if (buyTools) {
            Tools& tool = *buyTools;
            bag.SetToolSlot(slotIndex, &tool, tool.seedStock);
            // The rows compare this name with "Milker" and "Brush" to learn which of them is sold
            // out.
            onShopButtonUpdate.Invoke(tool.name);
            // The price label keeps showing what was paid.
            buyTools = nullptr;
            sumBuy = 0;
            price = 0;
            WriteAmounts();
            buyIcon->gameObject().SetActive(false);
            buyNameText->text = "-";
            // Pay reads buyPrice, so the total is zeroed on the next line and not with the other
            // resets above.
            Pay(game);
            buyPrice = 0;
        }
    }
    game.OnUiUpdate.Invoke();
    game.Saving();
}

void ShopContentController::BuyAnimal(GameManager& game) {
    LivestockData& livestock = *game.livestockData;
    auto buyAnimalInto = [&](std::int32_t& count, const char* fullLog, const char* fullNotice) {
        // Tested before adding, and maxBuy is 1 for animals, so a count of 2 becomes 3 and a count
        // of 3 is refused.
        if (count >= kMaxAnimals) {
            Refuse(game, fullLog, nullptr, fullNotice);
            return;
        }
        game.PlaySound(game.buySound);
        count += sumBuy;
        Pay(game);
        game.OnUiUpdate.Invoke();
    };
    auto buyFeedInto = [&](std::int32_t& stock, const char* fullLog, const char* fullNotice) {
        if (!engine::SumFits(stock, sumBuy)) return Refuse(game, fullLog, nullptr, fullNotice);
        game.PlaySound(game.buySound);
        stock += sumBuy;
        Pay(game);
        KeepSelectionAtOne(price);
        game.OnUiUpdate.Invoke();
    };
    // These texts must match the ones Select writes in the listing row; another text buys nothing
    // and charges nothing.
    if (buyAnimal == "Cow") buyAnimalInto(livestock.cow, "Barn Full!!", "The barn is full: it holds three cows");
    else if (buyAnimal == "Chicken")
        buyAnimalInto(livestock.chicken, "Chop Full!!", "The coop is full: it holds three chickens");
    else if (buyAnimal == "Foder") buyFeedInto(livestock.chickenFoodStock, "Foder Full!!", "No room for more fodder");
    else if (buyAnimal == "Grass") buyFeedInto(livestock.cowFoodStock, "Grass Full!!", "No room for more grass");
}

void ShopContentController::BuyUpgrade(GameManager& game) {
    if (upgrade == "House Upgrade") UpgradeHouse(game);
    else if (upgrade == "Bag Upgrade") UpgradeBag(game);
    else if (upgrade == "Farm Upgrade") UpgradeFarm(game);
}

void ShopContentController::UpgradeHouse(GameManager& game) {
    ShelfData& shelf = *game.shelfData;
    // The money was checked earlier; materials are checked here, before the level, the money or
    // the shelf changes.
    if (shelf.lumberSum < sumRequire1 || shelf.stoneSum < sumRequire2) {
        Refuse(game, "Not Enought Material!!!", nullptr,
               "Put " + std::to_string(sumRequire1) + " lumber and " + std::to_string(sumRequire2) +
                   " stone on the shelf first");
        return;
    }
    game.PlaySound(game.buySound);
    ++game.houseLevel;
    Pay(game);
    onShopButtonUpdate.Invoke("House Upgrade");
    shelf.SpendMaterials(sumRequire1, sumRequire2);
    ClearSelection();
    game.OnUiUpdate.Invoke();
}

void ShopContentController::UpgradeBag(GameManager& game) {
    BagData& bag = *game.bagData;
    game.PlaySound(game.buySound);
    ++bag.level;
    Pay(game);
    ClearSelection();
    // The level is already raised: 2 makes the row offer level 3, and 3 takes the row off the
    // list.
    if (bag.level == 2) onShopButtonUpdate.Invoke("Bag Update");
    if (bag.level == 3) onShopButtonUpdate.Invoke("Bag Upgrade");
    game.OnUiUpdate.Invoke();
}

void ShopContentController::UpgradeFarm(GameManager& game) {
    game.PlaySound(game.buySound);
    ++game.totalFarm;
    Pay(game);
    ClearSelection();
    // The row prices the next block from totalFarm, so the count has to be raised before this
    // message. Counts 3 and 4 change the price; 5 takes the row away.
    if (game.totalFarm == 3 || game.totalFarm == 4) onShopButtonUpdate.Invoke("Farm Update");
    if (game.totalFarm == 5) onShopButtonUpdate.Invoke("Farm Upgrade");
    game.OnUiUpdate.Invoke();
}

}  // namespace furrow
