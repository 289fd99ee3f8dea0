#pragma once

#include <GLES3/gl3.h>

#include "engine/platform/gl/gl_texture.hpp"

namespace engine {

// A texture to draw into, with its framebuffer; deleted with its owner, never copied.
class GlTarget {
public:
    GlTarget(int width, int height);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    const GlTexture& texture() const { return texture_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    GlTexture texture_;
    GLuint framebuffer_ = 0;
};

}  // namespace engine
