#pragma once

#include <cstdint>

#include "engine/component.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

// The lock over a farm block the player has not bought yet. Keep it on an object other
// than `thisObject`, or hiding the lock would stop it for good.
class UnlockFarm : public engine::Component {
public:
    std::int32_t farmIndex = 0;                // blocks owned for this one to open
    engine::GameObject* thisObject = nullptr;  // shown while the block is locked

    void Update() override;
};

}  // namespace furrow
