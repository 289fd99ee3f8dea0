#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;

// A picture in a texture. Pixel art is authored at `pixelsPerUnit` pixels per world unit.
struct Sprite {
    std::string name;
    TextureId texture = 0;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 16;
    // The picture itself (0xRRGGBBAA, rows from the top), kept so that pictures can be
    // composed into larger ones, such as a whole tile map baked into one texture.
    std::vector<std::uint32_t> pixels{};
};

}  // namespace engine
