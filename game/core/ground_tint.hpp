#pragma once

#include "engine/component.hpp"

namespace furrow {

// Ground laid over the outdoor grass (paths, flowers, sand, a forest floor) takes the
// grass's weather tint, so a rainy day darkens every tile of the ground alike. Its own
// sprite renderer (a tile map) copies the colour of the hub's background each frame.
class GroundTint : public engine::Component {
public:
    void Update() override;
};

}  // namespace furrow
