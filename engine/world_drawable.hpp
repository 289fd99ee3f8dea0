#pragma once

#include "engine/component.hpp"

namespace engine {

class Renderer;
class Scene;

// A component that draws itself in the world. The scene draws every active one in one
// list by `sortingOrder` (lowest first; ties in creation order), so sprites and effects
// such as particles layer together.
class WorldDrawable : public Component {
public:
    int sortingOrder = 0;

    // False when there is nothing to draw this frame (no sprite, no live particle).
    virtual bool HasContent() const = 0;
    virtual void DrawWorld(Renderer& renderer, const Scene& scene) const = 0;
};

}  // namespace engine
