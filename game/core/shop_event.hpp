#pragma once

#include <string>

#include "engine/event.hpp"

namespace furrow {

// A shop listing changed; the argument names what was bought or what ran out.
class ShopEvent : public engine::Event<std::string> {};

}  // namespace furrow
