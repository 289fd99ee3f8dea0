#include "engine/ui/label.hpp"

namespace engine {

void Label::Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
    if (text.empty()) return;
    const float a = color.a * effectiveAlpha;
    if (shadow) {
        const Rect below{screen.x + 1, screen.y + 1, screen.w, screen.h};
        renderer.DrawText(text, fontSize, below, {0, 0, 0, a * 0.6f}, align);
    }
    renderer.DrawText(text, fontSize, screen, {color.r, color.g, color.b, a}, align);
}

}  // namespace engine
