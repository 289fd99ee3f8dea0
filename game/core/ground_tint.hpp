#pragma once

#include "engine/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace furrow {

class GameManager;

// Ground laid over the outdoor grass (paths, flowers, sand, a forest floor) takes the
// grass's weather tint, so a rainy day darkens every tile of the ground alike. Its own
// sprite renderer (a tile map) copies the colour of the hub's background each frame.
class GroundTint : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    // Found once: every outdoor ground asks each frame.
    const GameManager* game_ = nullptr;
    engine::SpriteRenderer* ground_ = nullptr;
};

}  // namespace furrow
