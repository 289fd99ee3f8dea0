#pragma once

#include "engine/component.hpp"

namespace furrow {

class OrdersPanel;

// The orders board standing in town: a tap opens today's requests.
class OrderBoard : public engine::Component {
public:
    OrdersPanel* panel = nullptr;

    void OnPointerUp() override;
};

}  // namespace furrow
