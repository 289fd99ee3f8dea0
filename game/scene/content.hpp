#pragma once

#include "game/items/catalogue.hpp"
#include "game/scene/fishing_values.hpp"
#include "game/scene/new_game_values.hpp"

namespace furrow {

// Everything assets/content.json holds: the catalogue records, the new game's values and
// the tuning of the activities.
struct Content {
    Catalogue catalogue;
    NewGameValues newGame;
    FishingValues fishing;
};

}  // namespace furrow
