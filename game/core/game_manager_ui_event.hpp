#pragma once

#include "engine/event.hpp"

namespace furrow {

// A panel or mode turning on (true) or off (false).
class GameManagerUIEvent : public engine::Event<bool> {};

}  // namespace furrow
