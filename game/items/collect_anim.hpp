#pragma once

#include "engine/component.hpp"
#include "engine/vec2.hpp"

namespace engine {
struct Sprite;
}

namespace furrow {

// A gathered item's icon flying from where it was picked up to the bag icon, then gone.
// Lives on the collect template that GameManager::ItemCollect copies.
class CollectAnim : public engine::Component {
public:
    static constexpr float kFlightSeconds = 0.5f;

    const engine::Sprite* image = nullptr;  // set by ItemCollect before the copy starts
    engine::Vec2 bagPos;
    float duration = 0;

    // Shows `image` on the copy's own icon and starts the flight to the bag icon.
    void Start() override;
    // Destroys the copy once the flight time has passed.
    void Update() override;

    // Where the bag icon of the HUD is in the world.
    static engine::Vec2 BagWorldPosition();
};

}  // namespace furrow
