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
    // Breaks the text between words so that no line is longer than this many
    // characters (0: as written). Breaks are kept out of the authored text so it reads
    // the same in data files and tests.
    int wrapColumns = 0;

    // The text as drawn: broken into lines when `wrapColumns` is set.
    static std::string Wrap(const std::string& text, int columns);

    void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) override;
};

}  // namespace engine
