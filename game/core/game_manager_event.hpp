#pragma once

#include <string>

#include "engine/event.hpp"

namespace furrow {

// A game-wide happening that carries a name, such as the location a fade leads to.
class GameManagerEvent : public engine::Event<std::string> {};

}  // namespace furrow
