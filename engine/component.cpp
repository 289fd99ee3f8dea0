/*
 * Reaches the scene and engine through the owning object.
 */
#include "engine/component.hpp"

#include "engine/scene.hpp"

namespace engine {

Scene& Component::scene() const { return gameObject_->scene(); }

Engine& Component::engine() const { return gameObject_->scene().engine(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an object yet, only the flag is stored.
    if (gameObject_) gameObject_->scene().RefreshComponent(*this);
}

}  // namespace engine
