#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

// One WebGL texture, deleted with its owner; moves, never copies.
class GlTexture {
public:
    // RGBA8 pixels as 0xRRGGBBAA, rows from the top, or null for a texture to draw into.
    // `smooth` filters when scaled (text drawn at the screen's own resolution); pixel art
    // stays nearest.
    GlTexture(int width, int height, const std::uint32_t* rgba, bool smooth);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
