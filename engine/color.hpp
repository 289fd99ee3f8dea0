#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA colour with float channels in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    // Hue, saturation and value in 0..1, as colour pickers give them.
    static Color FromHSV(float h, float s, float v);
    // 0xRRGGBBAA.
    static Color FromHex(uint32_t rgba);
    static Color Lerp(const Color& a, const Color& b, float t);
    uint32_t ToRGBA8() const;
};

}  // namespace engine
