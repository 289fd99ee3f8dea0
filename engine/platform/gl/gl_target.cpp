/*
 * Gives a blank, nearest-filtered texture a framebuffer, so that what is drawn into it can be
 * sampled afterwards.
 */
#include "engine/platform/gl/gl_target.hpp"

#include <stdexcept>

namespace engine {

GlTarget::GlTarget(int width, int height) : texture_(width, height, nullptr, false) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // A constructor that throws gets no destructor call, so the framebuffer is deleted here;
        // texture_ is already built and deletes itself.
        glDeleteFramebuffers(1, &framebuffer_);
        throw std::runtime_error("this browser cannot draw into a texture");
    }
}

GlTarget::~GlTarget() { glDeleteFramebuffers(1, &framebuffer_); }

}  // namespace engine
