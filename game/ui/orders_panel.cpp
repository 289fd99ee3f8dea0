/*
 * Fills a fixed set of rows from the keeper's progress. Opening has the keeper draw the day's
 * orders before the page shows and the rows are filled. While the page is active, each frame fills
 * them again, so no copy of an order is kept here. Handing over goes through the keeper by row
 * number, which is also the index into its requests.
 */
#include "game/ui/orders_panel.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/progress_keeper.hpp"
#include "game/items/item.hpp"
#include "game/shop/shop_prices.hpp"

namespace furrow {

void OrdersPanel::Open() {
    GameManager& game = *GameManager::Buat();
    game.PlaySound(game.doorSound, 0.5f);
    keeper->DrawTodaysOrders();
    page->SetActive(true);
    for (std::size_t i = 0; i < kRows; ++i) ShowRow(i);
}

void OrdersPanel::Close() { page->SetActive(false); }

void OrdersPanel::Give(std::size_t i) {
    keeper->FillOrder(i);
    ShowRow(i);
}

void OrdersPanel::Update() {
    if (!page->activeSelf()) return;
    for (std::size_t i = 0; i < kRows; ++i) ShowRow(i);
}

void OrdersPanel::ShowRow(std::size_t i) {
    const auto& requests = keeper->progress.orders.requests;
    Row& row = rows[i];
    // With two requests, rows 0 and 1 show and row 2 hides; the return below keeps `requests[2]`
    // from being read.
    row.root->SetActive(i < requests.size());
    if (i >= requests.size()) return;
    const Order& order = requests[i];
    const Item* item = keeper->OfferedItem(order.item);
    row.icon->sprite = item ? item->Icon : nullptr;
    row.request->text = std::to_string(order.count) + " " + order.item + " (you have " +
                        std::to_string(ProgressKeeper::InBag(order.item)) + ")";
    row.reward->text = "Pays " + PriceLabel(order.reward);
    row.give->interactable = !order.filled;
    row.giveCaption->text = order.filled ? "Done" : "Give";
}

}  // namespace furrow
