#pragma once

#include "engine/event.hpp"

namespace furrow {

// A game-wide happening with nothing to say beyond that it happened.
class GameEvent : public engine::Event<> {};

}  // namespace furrow
