/*
 * Decides whether one listing row is on offer and turns a tap on it into the open panel's
 * selection. The shop-opening event leads through showShop to a refresh that picks its rules by
 * shop type, then by the row's kind, its flags and the player's progress. A tap clears the panel
 * and writes this row's goods, price and quantity limit into it; the panel does the buying. After
 * a purchase the panel sends back a text message, and the row it concerns changes its label or
 * leaves the list.
 */
#include "game/shop/shop_button_controller.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item.hpp"
#include "game/items/plant.hpp"
#include "game/items/plant_data_base.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/shop/shop_prices.hpp"

namespace furrow {
namespace {

// Farm count at which a block is still sold: buying at 4 makes 5, where the row hides. UpgradeFarm
// in the panel tests that same 5, so the two must change together.
constexpr std::int32_t kLastFarmOnOffer = 4;

template <class Entry>
Entry* EntryAt(const std::vector<Entry*>& list, std::int32_t slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < list.size() ? list[static_cast<std::size_t>(slot)] : nullptr;
}

// Tells a slot outside the list from an entry that is null, since EntryAt returns null for both.
// With six entries, slot 6 is past the end, while slot 5 holding null is not.
template <class Entry>
bool PastEnd(const std::vector<Entry*>& list, std::int32_t slot) {
    return slot < 0 || static_cast<std::size_t>(slot) >= list.size();
}

}  // namespace

void ShopButtonController::Start() {
    GameManager* game = GameManager::Buat();
    if (!game) return;
    game->OnShowShop.AddListener(lifetime(), [this](bool) {
        if (openShop && *openShop) showShop(**openShop);
        else engine().log.Log("Shop row " + gameObject().name + " has no open shop to list");
    });
}

void ShopButtonController::showShop(ShopContentController& panel) {
    // Stored before Refresh, because a row that leaves through HideAndShrink reaches the panel by
    // this pointer.
    shopContentController = &panel;
    panel.onShopButtonUpdate.AddListener(lifetime(), [this](const std::string& x) { ButtonUpdate(x); });
    panel.FadeRequirement(0);
    Refresh(panel);
    panel.ClearSelection();
}

void ShopButtonController::Refresh(ShopContentController& panel) {
    // A row of another list hides without shrinking, as its height is not part of this panel's
    // list. With listedBy unset, this test is skipped.
    if (listedBy && listedBy != &panel) return Show(false);
    switch (panel.shopType) {
        case ShopType::GeneralStore:
            RefreshGeneralStore(panel);
            break;
        case ShopType::Livestocks:
            RefreshPoultry(panel);
            break;
        case ShopType::Carpenter:
            RefreshCarpenter(panel);
            break;
        default:
            Show(false);
            break;
    }
}

void ShopButtonController::RefreshGeneralStore(ShopContentController& panel) {
    if (itemType == ItemType::Items) {
        if (PastEnd(panel.itemList, slot)) Show(false);
        else if (const Item* item = EntryAt(panel.itemList, slot)) ShowListEntry(item->name, item->Icon, item->price);
    } else if (itemType == ItemType::Tools) {
        // Beyond the list the row just hides; a null entry is a seed row with no seed this season,
        // and it also gives up its height.
        if (PastEnd(panel.toolList, slot)) Show(false);
        else if (const Tools* seed = EntryAt(panel.toolList, slot)) ShowCrop(*seed);
        else HideAndShrink();
    } else if (itemType == ItemType::Upgrade && bagUpgrade) {
        const std::int32_t level = GameManager::Buat()->bagData->level;
        // Levels 1 and 2 have a next level to sell: level 1 shows "Bag Lvl 2" at the price
        // BagUpgradePrice gives for 1. At other levels the row leaves the list.
        if (level == 1 || level == 2) {
            Show(true);
            nameText->text = "Bag Lvl " + std::to_string(level + 1);
            priceText->text = std::to_string(BagUpgradePrice(level)) + "G";
        } else {
            HideAndShrink();
        }
    } else {
        Show(false);
    }
}

void ShopButtonController::RefreshPoultry(ShopContentController& panel) {
    if (itemType != ItemType::Livestock) {
        Show(false);
    } else if (cow || chicken || foder || grass) {
        Show(true);
    } else if (milker || brush) {
        Show(true);
        // The milker and the brush are sold once, so the row goes away again when the player
        // already has the tool.
        const Tools* tool = milker ? panel.milker : panel.brush;
        if (tool && OwnsTool(tool->name)) HideAndShrink();
    } else {
        Show(false);
    }
}

void ShopButtonController::RefreshCarpenter(ShopContentController& panel) {
    const GameManager& game = *GameManager::Buat();
    if (itemType == ItemType::Items) {
        if (const Item* item = EntryAt(panel.itemList, slot)) ShowListEntry(item->name, item->Icon, item->price);
        else Show(false);
    } else if (itemType == ItemType::Upgrade && houseUpgrade) {
        if (game.houseLevel == 1) Show(true);
        else HideAndShrink();
    } else if (itemType == ItemType::Upgrade && farmUpgrade) {
        if (game.totalFarm <= kLastFarmOnOffer) ShowFarmPrice(game.totalFarm);
        else HideAndShrink();
    } else {
        Show(false);
    }
}

void ShopButtonController::ShowListEntry(const std::string& name, const engine::Sprite* sprite, std::int32_t price) {
    Show(true);
    icon->sprite = sprite;
    nameText->text = name;
    priceText->text = PriceLabel(price);
}

// A seed row tells what it grows, short enough for a phone's smallest type:
// "Spring, 2 days → 70 G" (the season, the days to harvest, what the crop sells for).
void ShopButtonController::ShowCrop(const Tools& seed) {
    ShowListEntry(seed.name, seed.Icon, seed.price);
    if (!detailsText) return;
    const Plant* plant = FindPlant(PlantDataBase::buat->plants, seed.name);
    // Without a plant or its produce the text is blanked, because the row may still show the crop
    // it listed last season.
    detailsText->text = plant && plant->harvestProduce ? plant->seasonType + ", " + std::to_string(plant->harvestAge) +
                                                             " days → " + PriceLabel(plant->harvestProduce->price)
                                                       : "";
}

void ShopButtonController::Update() {
    constexpr engine::Color kChosen{1, 0.86f, 0.5f, 1};
    // Compared at each update, so when the panel clears or moves selectedRow the old row loses its
    // tint without being told.
    const bool chosen = shopContentController && shopContentController->selectedRow == this;
    if (button) button->color = chosen ? kChosen : engine::Color{1, 1, 1, 1};
}

// The row reads what the next block costs: the farm grown before a relaunch must not
// leave the first block's price on it.
void ShopButtonController::ShowFarmPrice(std::int32_t totalFarm) {
    Show(true);
    priceText->text = PriceLabel(FarmUpgradePrice(totalFarm));
}

void ShopButtonController::Show(bool on) { gameObject().SetActive(on); }

// For a row that belongs to the open list but is no longer on offer. Each call takes one row
// height off, and it needs the panel pointer that showShop stores.
void ShopButtonController::HideAndShrink() {
    Show(false);
    shopContentController->Shrink();
}

bool ShopButtonController::OwnsTool(const std::string& name) const {
    const GameManager& game = *GameManager::Buat();
    // Matches by name and passes over empty slots. Bag, toolbox and hand are all searched, or a
    // tool put away in the box would be offered again.
    auto named = [&](const Tools* tool) { return tool && tool->name == name; };
    const auto& bagSlots = game.bagData->toolSlot;
    const auto& boxSlots = game.toolBoxData->toolSlot;
    return std::any_of(bagSlots.begin(), bagSlots.end(), named) ||
           std::any_of(boxSlots.begin(), boxSlots.end(), named) || named(game.toolEquip);
}

// Feed, seeds and items are left out and may be bought up to kMaxStack at a time. The limit of 1
// also keeps the quantity buttons from recomputing an animal's total.
bool ShopButtonController::SellsOnePiece() const {
    return houseUpgrade || bagUpgrade || farmUpgrade || brush || milker || cow || chicken;
}

void ShopButtonController::onButtonClick() {
    if (!shopContentController) return;  // tapped before any shop opened
    ShopContentController& panel = *shopContentController;
    panel.FadeRequirement(0);
    // Must come before Select, which sets one kind of goods and leaves the others alone: a seed
    // left from the last tap would be bought along with this row's goods.
    panel.ClearSelection();
    panel.maxBuy = SellsOnePiece() ? 1 : ShopContentController::kMaxStack;
    if (!Select(panel)) return;
    panel.selectedRow = this;
    // Select wrote the total for one piece, so the quantity starts at 1 to agree with it before
    // the labels are written.
    panel.sumBuy = 1;
    panel.buyIcon->gameObject().SetActive(true);
    panel.WriteAmounts();
    if (houseUpgrade) SelectHouse(panel);
}

bool ShopButtonController::Select(ShopContentController& panel) {
    const GameManager& game = *GameManager::Buat();
    // Sets the total but not the unit price. For a cow or chicken panel.price keeps its older
    // value, which the quantity buttons do not reach because the limit of 1 stops them first.
    auto target = [&](const engine::Sprite* sprite, const std::string& name, std::int32_t total) {
        panel.buyIcon->sprite = sprite;
        panel.buyNameText->text = name;
        panel.buyPrice = total;
    };
    auto unit = [&](const engine::Sprite* sprite, const std::string& name, std::int32_t unitPrice) {
        panel.price = unitPrice;
        target(sprite, name, unitPrice);
    };
    const bool listsGoods = panel.shopType == ShopType::GeneralStore || panel.shopType == ShopType::Carpenter;
    if (itemType == ItemType::Items || itemType == ItemType::Tools) {
        if (!listsGoods) return false;
        if (itemType == ItemType::Items) {
            panel.buyItems = EntryAt(panel.itemList, slot);
            if (panel.buyItems) unit(panel.buyItems->Icon, panel.buyItems->name, panel.buyItems->price);
            return panel.buyItems != nullptr;
        }
        panel.buySeeds = EntryAt(panel.toolList, slot);
        if (panel.buySeeds) unit(panel.buySeeds->Icon, panel.buySeeds->name, panel.buySeeds->price);
        return panel.buySeeds != nullptr;
    }
    if (cow || chicken || foder || grass) {
        panel.buyAnimal = cow ? "Cow" : chicken ? "Chicken" : foder ? "Foder" : "Grass";
        const engine::Sprite* sprite = cow ? cowSprite : chicken ? chickenSprite : foder ? foderSprite : grassSprite;
        // Animals come one at a time, so only feed has a unit price.
        if (cow || chicken) target(sprite, panel.buyAnimal, cow ? kCowPrice : kChickenPrice);
        else unit(sprite, panel.buyAnimal, kFeedPrice);
        return true;
    }
    if (milker || brush) {
        panel.buyTools = milker ? panel.milker : panel.brush;
        if (panel.buyTools) unit(panel.buyTools->Icon, panel.buyTools->name, panel.buyTools->price);
        return panel.buyTools != nullptr;
    }
    if (houseUpgrade) {
        panel.upgrade = "House Upgrade";
        unit(houseSprite, "House Level " + std::to_string(game.houseLevel + 1), kHousePrice);
    } else if (bagUpgrade) {
        panel.upgrade = "Bag Upgrade";
        const std::int32_t level = game.bagData->level;
        unit(bagSprite, "Bag Lvl " + std::to_string(level + 1), BagUpgradePrice(level));
    } else if (farmUpgrade) {
        panel.upgrade = "Farm Upgrade";
        unit(farmSprite, "Farm Block", FarmUpgradePrice(game.totalFarm));
    }
    // ClearSelection emptied this text before the call, so it is still empty when no flag matched,
    // and the tap then selects nothing.
    return !panel.upgrade.empty();
}

void ShopButtonController::SelectHouse(ShopContentController& panel) {
    const ShelfData& shelf = *GameManager::Buat()->shelfData;
    panel.FadeRequirement(1);
    panel.item1Sprite->sprite = itemRequire1 ? itemRequire1->Icon : nullptr;
    panel.item2Sprite->sprite = itemRequire2 ? itemRequire2->Icon : nullptr;
    panel.item1SumRequireText->text = std::to_string(sumRequire1);
    panel.item2SumRequireText->text = std::to_string(sumRequire2);
    // The panel checks and spends these copies; the labels above are just for reading.
    panel.sumRequire1 = sumRequire1;
    panel.sumRequire2 = sumRequire2;
    panel.item1HaveText->text = std::to_string(shelf.lumberSum);
    panel.item2HaveText->text = std::to_string(shelf.stoneSum);
}

void ShopButtonController::ButtonUpdate(const std::string& x) {
    const GameManager& game = *GameManager::Buat();
    if (x == "Bag Update" && bagUpgrade) {
        // The message is sent when the bag has just reached level 2, so the next offer is level 3,
        // priced from level 2.
        nameText->text = "Bag Lvl 3";
        priceText->text = std::to_string(BagUpgradePrice(2)) + "G";
    } else if (x == "Farm Update" && farmUpgrade) {
        // The panel has already raised totalFarm, so 3 or 4 is the new count and the price is that
        // of the following block.
        if (game.totalFarm == 3 || game.totalFarm == 4) priceText->text = PriceLabel(FarmUpgradePrice(game.totalFarm));
    } else if ((x == "Milker" && milker) || (x == "Brush" && brush) || (x == "House Upgrade" && houseUpgrade) ||
               (x == "Bag Upgrade" && bagUpgrade) || (x == "Farm Upgrade" && farmUpgrade)) {
        // These messages mean the goods are sold out; the row's own flag decides whether it is the
        // one concerned.
        HideAndShrink();
    }
}

}  // namespace furrow
