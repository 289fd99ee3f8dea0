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
    // Text too big for the rect (a line too wide, or wrapped lines too tall) is drawn in
    // smaller type, down to `kSmallestShare` of `fontSize`: for values such as money
    // that can outgrow any rect, and for the rare long message in a one-line strip.
    bool shrinkToFit = false;
    static constexpr float kSmallestShare = 0.6f;

    struct Layout {
        std::string text;  // with the line breaks it is drawn with
        int pixelSize = 0;
    };

    // `text` broken between words into lines no wider than `width` pixels at `pixelSize`,
    // as `renderer` measures them; a word wider than that stands on a line of its own.
    static std::string Wrap(Renderer& renderer, const std::string& text, int pixelSize, float width);
    // How this label lays out `text` in a rect of `size` pixels, by its settings, with its
    // type `typeScale` times its `fontSize`. Scaled type too big for the rect comes down
    // as far as it must, but never below `fontSize` times `floorScale` (the size it has
    // without a larger text setting): a player's larger text takes the room there is.
    Layout LayOut(Renderer& renderer, const std::string& text, Vec2 size, float typeScale = 1,
                  float floorScale = 1) const;

    void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) override;

private:
    // The last layout, kept while the text, the settings and the width stay: a label
    // draws every frame, and measuring takes longer than drawing.
    struct Cached {
        const Renderer* renderer = nullptr;
        std::string text;
        int fontSize = 0;
        bool wrap = false;
        bool shrinkToFit = false;
        Vec2 size;
        float typeScale = 1;
        float floorScale = 1;
        Layout layout;
    };
    const Layout& Shown(Renderer& renderer, Vec2 size, float typeScale, float floorScale);
    Cached cached_;
};

}  // namespace engine
