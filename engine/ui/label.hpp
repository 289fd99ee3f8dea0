#pragma once

#include <string>

#include "engine/color.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

// One line of text laid out in its rect.
class Label : public UIElement {
public:
    std::string text;
    int fontSize = 24;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;
    bool shadow = false;  // a dark copy one pixel down-right, for text over busy art

    void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) override;
};

}  // namespace engine
