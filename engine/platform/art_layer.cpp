/*
 * Converts rectangles between logical pixels and the coarser pixels of the layer by dividing or
 * multiplying by scale, which must be at least 1.
 */
#include "engine/platform/art_layer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Division that rounds up: 1280 logical pixels at scale 3 need 427 layer pixels, which reach to
// 1281.
int PixelsCovering(int logical, int scale) { return (logical + scale - 1) / scale; }

float SnappedSize(float logical, float scale) { return logical > 0 ? std::max(1.0f, std::round(logical / scale)) : 0; }

}  // namespace

int ArtLayer::Width() const { return PixelsCovering(width, scale); }

int ArtLayer::Height() const { return PixelsCovering(height, scale); }

Rect ArtLayer::Snap(const Rect& logical) const {
    const auto s = static_cast<float>(scale);
    return {std::round(logical.x / s), std::round(logical.y / s), SnappedSize(logical.w, s), SnappedSize(logical.h, s)};
}

Rect ArtLayer::Covering(const Rect& logical) const {
    const auto s = static_cast<float>(scale);
    const float left = std::floor(logical.x / s);
    const float top = std::floor(logical.y / s);
    // The far edge is rounded up, not the size: at scale 4, x 3 and w 6 touch pixels 0 to 2, so
    // the width is 3, where 6 / 4 rounded up gives 2.
    return {left, top, std::ceil((logical.x + logical.w) / s) - left, std::ceil((logical.y + logical.h) / s) - top};
}

Rect ArtLayer::OnScreen(const Rect& inLayer) const {
    const auto s = static_cast<float>(scale);
    return {inLayer.x * s, inLayer.y * s, inLayer.w * s, inLayer.h * s};
}

Rect ArtLayer::Covers() const { return OnScreen({0, 0, static_cast<float>(Width()), static_cast<float>(Height())}); }

}  // namespace engine
