#pragma once

#include "engine/component.hpp"

namespace furrow {

// Keys for trying crops out quickly, acting on every active plot at once: Z sows the
// seed bag in hand into each tilled plot, X runs one night on every plot without a new
// day, C harvests every ripe plot. Off unless the game runs in developer mode.
class FarmDeveloperKeys : public engine::Component {
public:
    bool developerMode = false;

    void Update() override;
};

}  // namespace furrow
