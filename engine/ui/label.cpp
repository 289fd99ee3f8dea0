/*
 * Lays out text and draws it, keeping the last layout. Draw asks Shown for a layout; Shown returns
 * the cached one unless an input changed, and otherwise calls LayOut, which tries smaller and
 * smaller type until the text fits or a floor is reached. When `wrap` is set, each size tried is
 * broken into lines by Wrap, one authored line at a time.
 */
#include "engine/ui/label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {
namespace {

// One authored line broken greedily: each word joins the line while the line still fits.
std::string WrapLine(Renderer& renderer, const std::string& line, int pixelSize, float width) {
    std::string wrapped;
    std::string current;
    std::size_t start = 0;
    // `<=` lets an empty line, or one ending in a space, yield a last empty word; after the final
    // word `start` is size + 1, which ends the loop.
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(start, end - start);
        start = end + 1;
        // The first word is taken unmeasured, so one wider than `width` still gets a line. Leading
        // spaces vanish here, as their empty words are replaced.
        if (current.empty()) {
            current = word;
            continue;
        }
        const std::string longer = current + ' ' + word;
        if (static_cast<float>(renderer.MeasureText(longer, pixelSize).width) <= width) {
            current = longer;
        } else {
            wrapped += current + '\n';
            current = word;
        }
    }
    return wrapped + current;
}

}  // namespace

std::string Label::Wrap(Renderer& renderer, const std::string& text, int pixelSize, float width) {
    std::string wrapped;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, and substr cuts the huge count to what is left.
        wrapped += WrapLine(renderer, text.substr(start, end - start), pixelSize, width);
        if (end == std::string::npos) return wrapped;
        wrapped += '\n';
        start = end + 1;
    }
}

Label::Layout Label::LayOut(Renderer& renderer, const std::string& shown, Vec2 size, float typeScale,
                            float floorScale) const {
    const auto at = [&](int pixelSize) {
        return Layout{wrap ? Wrap(renderer, shown, pixelSize, size.x) : shown, pixelSize};
    };
    const auto scaled = [&](float share) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * share)));
    };
    // A line of authored size may stand taller than its strip, as authored; larger type
    // grows no taller than the rect.
    const auto fits = [&](const Layout& layout) {
        const TextSize measured = renderer.MeasureText(layout.text, layout.pixelSize);
        const bool tallEnough =
            static_cast<float>(measured.height) <= size.y || (!wrap && layout.pixelSize <= scaled(floorScale));
        return static_cast<float>(measured.width) <= size.x && tallEnough;
    };
    Layout layout = at(scaled(typeScale));
    // With fontSize 20, typeScale 1.5 and floorScale 1, type starts at 30 and may go down to 20,
    // or to 12 with shrinkToFit. Each size is wrapped afresh, as the breaks depend on it; the
    // smallest is used even if the text still does not fit.
    const int smallest = shrinkToFit
                             ? std::max(1, static_cast<int>(static_cast<float>(scaled(floorScale)) * kSmallestShare))
                             : std::min(scaled(floorScale), layout.pixelSize);
    while (layout.pixelSize > smallest && !fits(layout)) layout = at(layout.pixelSize - 1);
    return layout;
}

const Label::Layout& Label::Shown(Renderer& renderer, Vec2 size, float typeScale, float floorScale) {
    Cached& c = cached_;
    // Each label setting and argument that LayOut reads has to be compared here and stored in
    // Cached, or a change to it would keep showing the old layout. Colour, align and shadow matter
    // only when drawing.
    if (c.renderer != &renderer || c.text != text || c.fontSize != fontSize || c.wrap != wrap ||
        c.shrinkToFit != shrinkToFit || !(c.size == size) || c.typeScale != typeScale || c.floorScale != floorScale)
        c = {&renderer, text,        fontSize,
             wrap,      shrinkToFit, size,
             typeScale, floorScale,  LayOut(renderer, text, size, typeScale, floorScale)};
    return c.layout;
}

void Label::Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
    if (text.empty()) return;
    const float uiScale = engine().screen.uiScale;
    const Layout& shown = Shown(renderer, {screen.w, screen.h}, uiScale * engine().textScale, uiScale);
    const float a = color.a * effectiveAlpha;
    // Drawn first so that the text covers it, with its alpha tied to the text's so both fade
    // together.
    if (shadow) {
        const Rect below{screen.x + 1, screen.y + 1, screen.w, screen.h};
        renderer.DrawText(shown.text, shown.pixelSize, below, {0, 0, 0, a * 0.6f}, align);
    }
    renderer.DrawText(shown.text, shown.pixelSize, screen, {color.r, color.g, color.b, a}, align);
}

}  // namespace engine
