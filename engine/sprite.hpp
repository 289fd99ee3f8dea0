#pragma once

#include <cstdint>
#include <string>

namespace engine {

using TextureId = std::uint32_t;

// A picture in a texture. Pixel art is authored at `pixelsPerUnit` pixels per world unit.
struct Sprite {
    std::string name;
    TextureId texture = 0;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 16;
};

}  // namespace engine
