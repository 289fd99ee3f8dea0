/*
 * Maps between window pixels and the logical canvas by one uniform scale and a centring offset.
 */
#include "engine/platform/letterbox.hpp"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, Vec2 logical) {
    // A side of 0 counts as 1, so the scale stays above zero and ToLogical can divide by it.
    const auto width = static_cast<float>(std::max(windowWidth, 1));
    const auto height = static_cast<float>(std::max(windowHeight, 1));
    // The smaller ratio fits both sides: 1920x1200 gives min(1.5, 1.67) = 1.5 and a top edge of
    // 60.
    const float scale = std::min(width / logical.x, height / logical.y);
    return {(width - logical.x * scale) * 0.5f, (height - logical.y * scale) * 0.5f, scale, logical};
}

Vec2 Letterbox::ToLogical(Vec2 windowPoint) const {
    return {std::clamp((windowPoint.x - x) / scale, 0.0f, logical.x),
            std::clamp((windowPoint.y - y) / scale, 0.0f, logical.y)};
}

Rect Letterbox::ToWindow(const Rect& logical) const {
    return {x + logical.x * scale, y + logical.y * scale, logical.w * scale, logical.h * scale};
}

}  // namespace engine
