#pragma once

#include "game/items/catalogue.hpp"
#include "game/scene/ads_values.hpp"
#include "game/scene/cave_values.hpp"
#include "game/scene/fishing_values.hpp"
#include "game/scene/forage_values.hpp"
#include "game/scene/livestock_tuning.hpp"
#include "game/scene/new_game_values.hpp"
#include "game/shop/shop_stock.hpp"

namespace furrow {

// Everything assets/content.json holds: the catalogue records, the new game's values,
// what the shops sell, the tuning of the barn and coop and of the activities, and the ads.
struct Content {
    Catalogue catalogue;
    NewGameValues newGame;
    ShopLists shops;
    LivestockTuning livestock;
    CaveValues cave;
    FishingValues fishing;
    AdsValues ads;
    ForageValues forage;
};

}  // namespace furrow
