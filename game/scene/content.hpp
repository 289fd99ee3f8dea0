#pragma once

#include <vector>

#include "game/core/achievement_values.hpp"
#include "game/core/content_entry.hpp"
#include "game/items/catalogue.hpp"
#include "game/scene/ads_values.hpp"
#include "game/scene/cave_values.hpp"
#include "game/scene/fishing_values.hpp"
#include "game/scene/forage_values.hpp"
#include "game/scene/livestock_tuning.hpp"
#include "game/scene/new_game_values.hpp"
#include "game/shop/order_values.hpp"
#include "game/shop/shop_stock.hpp"
#include "game/ui/place.hpp"

namespace furrow {

// Everything assets/content.json holds: the catalogue records, the new game's values,
// the places of the world and the shops that stand in them, the tuning of the barn and
// coop and of the activities, and the ads.
struct Content {
    Catalogue catalogue;
    NewGameValues newGame;
    std::vector<Place> places;
    std::vector<ShopStock> shops;
    LivestockTuning livestock;
    CaveValues cave;
    FishingValues fishing;
    AdsValues ads;
    ForageValues forage;
    OrderValues orders;
    AchievementValues achievements;

    // The names of `places`, in order, and of those with a first-visit page.
    TextList PlaceNames() const;
    TextList FirstVisitPlaces() const;
};

}  // namespace furrow
