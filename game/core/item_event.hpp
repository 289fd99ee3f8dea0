#pragma once

#include "engine/event.hpp"

namespace furrow {

struct Item;

// A game-wide happening about one item, such as a crop going into the bag.
class ItemEvent : public engine::Event<const Item&> {};

}  // namespace furrow
