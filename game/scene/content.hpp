#pragma once

#include "game/items/catalogue.hpp"
#include "game/scene/forage_values.hpp"
#include "game/scene/new_game_values.hpp"

namespace furrow {

// Everything assets/content.json holds: the catalogue records and the new game's values.
struct Content {
    Catalogue catalogue;
    NewGameValues newGame;
    ForageValues forage;
};

}  // namespace furrow
