#include "engine/screen_layout.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenLayout ScreenLayout::For(const Screen& screen) {
    ScreenLayout layout;
    layout.screen = screen;
    const float width = std::max(screen.width, 1.0f), height = std::max(screen.height, 1.0f);
    const float fit = std::min(width / kPictureWidth, height / kPictureHeight);
    layout.cssPerLogical = fit;
    layout.canvas = {width / fit, height / fit};
    // Whole pixels, so the world's art lands on the same pixel grid on every screen.
    layout.world = {std::round((layout.canvas.x - kPictureWidth) * 0.5f),
                    std::round((layout.canvas.y - kPictureHeight) * 0.5f), kPictureWidth, kPictureHeight};
    // Widgets grow with the screen as the picture does, but never below a fingertip.
    const float cssPerUnit = std::max(fit, kFingerCss / kFingerUnits);
    layout.uiScale = cssPerUnit / fit;
    return layout;
}

Rect ScreenLayout::ToCss(const Rect& logical) const {
    return {logical.x * cssPerLogical, logical.y * cssPerLogical, logical.w * cssPerLogical, logical.h * cssPerLogical};
}

}  // namespace engine
