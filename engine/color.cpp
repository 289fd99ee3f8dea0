/*
 * Converts colours between HSV, packed 32-bit and float channels, and blends them. Packing clamps
 * the channels and blending clamps t, while FromHSV wraps the hue but takes saturation and value
 * as they come.
 */
#include "engine/color.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::FromHSV(float h, float s, float v) {
    h = h - std::floor(h);
    const float scaled = h * 6.0f;
    // A tiny negative hue can round to exactly 1 after the wrap, making scaled 6; % 6 takes it
    // back to sector 0.
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

Color Color::FromHex(uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint32_t Color::ToRGBA8() const {
    // Clamping first keeps each result within 0..255, so no channel spills into its neighbour's
    // bits; 0.5 becomes 127.5 and rounds to 128.
    auto byte = [](float c) { return static_cast<uint32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

}  // namespace engine
