#pragma once

#include "engine/color.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

struct Sprite;

// A sprite fitted into its rect, keeping the sprite's proportions; nothing without one.
class Icon : public UIElement {
public:
    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};

    void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) override;
};

}  // namespace engine
