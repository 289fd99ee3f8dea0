#include "engine/ui/label.hpp"

namespace engine {

std::string Label::Wrap(const std::string& text, int columns) {
    if (columns <= 0) return text;
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t word = end - start;
        if (lineLength > 0 && lineLength + 1 + word > static_cast<std::size_t>(columns)) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(text, start, word);
        lineLength += word;
        start = end + 1;
    }
    return wrapped;
}

void Label::Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
    if (text.empty()) return;
    const std::string shown = Wrap(text, wrapColumns);
    const float a = color.a * effectiveAlpha;
    if (shadow) {
        const Rect below{screen.x + 1, screen.y + 1, screen.w, screen.h};
        renderer.DrawText(shown, fontSize, below, {0, 0, 0, a * 0.6f}, align);
    }
    renderer.DrawText(shown, fontSize, screen, {color.r, color.g, color.b, a}, align);
}

}  // namespace engine
