#pragma once

#include "game/items/catalogue.hpp"
#include "game/scene/livestock_tuning.hpp"
#include "game/scene/cave_values.hpp"
#include "game/scene/new_game_values.hpp"
#include "game/shop/shop_stock.hpp"

namespace furrow {

// Everything assets/content.json holds: the catalogue records, the new game's values and
// what the shops sell.
struct Content {
    Catalogue catalogue;
    NewGameValues newGame;
    ShopLists shops;
    LivestockTuning livestock;
    CaveValues cave;
};

}  // namespace furrow
