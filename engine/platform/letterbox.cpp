/*
 * Fits the fixed logical screen into a window by the smaller of the two axis scales, and maps
 * points and rectangles through that offset and scale.
 */
#include "engine/platform/letterbox.hpp"

#include <algorithm>

#include "engine/platform/renderer.hpp"

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    // At least 1, so an empty window still gives a scale that ToLogical can divide by.
    const auto width = static_cast<float>(std::max(windowWidth, 1));
    const auto height = static_cast<float>(std::max(windowHeight, 1));
    const float scale = std::min(width / Renderer::kLogicalWidth, height / Renderer::kLogicalHeight);
    // For 1920x1200 the scale is 1.5 and y is (1200 - 1080) / 2 = 60.
    return {(width - Renderer::kLogicalWidth * scale) * 0.5f, (height - Renderer::kLogicalHeight * scale) * 0.5f, scale};
}

Vec2 Letterbox::ToLogical(Vec2 windowPoint) const {
    return {std::clamp((windowPoint.x - x) / scale, 0.0f, static_cast<float>(Renderer::kLogicalWidth)),
            std::clamp((windowPoint.y - y) / scale, 0.0f, static_cast<float>(Renderer::kLogicalHeight))};
}

Rect Letterbox::ToWindow(const Rect& logical) const {
    return {x + logical.x * scale, y + logical.y * scale, logical.w * scale, logical.h * scale};
}

}  // namespace engine
