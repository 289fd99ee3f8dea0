#pragma once

#include "engine/color.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

struct Sprite;

// A rectangle of colour or a stretched sprite; the usual root of a group of widgets.
// Its alpha and interactable flag act on everything under it.
class Panel : public UIElement {
public:
    // Without a sprite, the fill (fully transparent draws nothing); with one, its tint,
    // so the sprite's transparent pixels stay transparent.
    Color color{0, 0, 0, 0};
    const Sprite* sprite = nullptr;  // drawn stretched over the rect when set

    void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) override;
};

}  // namespace engine
