#pragma once

#include <string>

#include "engine/component.hpp"

namespace furrow {

// Something in the world that does nothing when tapped but tells the player why, such
// as a farm block not yet bought.
class TapNotice : public engine::Component {
public:
    std::string notice;  // one short line: why, and what to do

    void OnPointerDown() override;
};

}  // namespace furrow
