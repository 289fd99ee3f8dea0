#pragma once

#include <string>

#include "engine/color.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

// Text laid out in its rect: one line, or as many as `wrap` needs.
class Label : public UIElement {
public:
    std::string text;
    int fontSize = 24;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;
    bool shadow = false;  // a dark copy one pixel down-right, for text over busy art
    // Breaks the text between words so that every line fits the rect's width in the
    // font as drawn; authored line breaks stay. Breaks are kept out of the authored text
    // so it reads the same in data files and tests, whatever the font.
    bool wrap = false;

    // `text` broken between words into lines no wider than `width` pixels at `pixelSize`,
    // as `renderer` measures them; a word wider than that stands on a line of its own.
    static std::string Wrap(Renderer& renderer, const std::string& text, int pixelSize, float width);
    // The text as this label draws it into a rect `width` pixels wide.
    std::string Shown(Renderer& renderer, float width);

    void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) override;

private:
    // The last wrap, kept while text, size and width stay: a label draws every frame.
    struct Wrapped {
        const Renderer* renderer = nullptr;
        std::string text;
        int pixelSize = 0;
        float width = 0;
        std::string shown;
    };
    Wrapped wrapped_;
};

}  // namespace engine
