/*
 * Uploads packed pixels, or reserves storage without any, and owns the resulting GL name. An id of
 * 0 means nothing is owned: a move leaves its source so, and the destructor then skips it.
 */
#include "engine/platform/gl/gl_texture.hpp"

#include <utility>
#include <vector>

namespace engine {

GlTexture::GlTexture(int width, int height, const std::uint32_t* rgba, bool smooth) : width_(width), height_(height) {
    // GL reads bytes R, G, B, A; our packed 0xRRGGBBAA lies the other way round in memory.
    std::vector<std::uint8_t> bytes(rgba ? static_cast<std::size_t>(width) * height * 4 : 0);
    // Shifting gives the same byte order on any machine: 0x11223344 becomes 11 22 33 44. For null
    // pixels the vector is empty and the loop does not run.
    for (std::size_t i = 0; i < bytes.size() / 4; ++i) {
        bytes[i * 4 + 0] = static_cast<std::uint8_t>(rgba[i] >> 24);
        bytes[i * 4 + 1] = static_cast<std::uint8_t>(rgba[i] >> 16);
        bytes[i * 4 + 2] = static_cast<std::uint8_t>(rgba[i] >> 8);
        bytes[i * 4 + 3] = static_cast<std::uint8_t>(rgba[i]);
    }
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba ? bytes.data() : nullptr);
}

GlTexture::~GlTexture() {
    if (id_ != 0) glDeleteTextures(1, &id_);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        // The texture held so far is deleted before its id is overwritten, or it would leak.
        if (id_ != 0) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

}  // namespace engine
