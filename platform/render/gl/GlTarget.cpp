/*
 * Owns a framebuffer with its colour texture and optional depth buffer, and replaces them together
 * when the size changes. A resize gives new GL names, so a texture or framebuffer id taken earlier
 * no longer holds. It also ends with the window's framebuffer bound, so bind() must follow before
 * drawing into the image.
 */
#include "platform/render/gl/GlTarget.h"

#include "platform/core/Log.h"

namespace platform {

GlTarget::~GlTarget() { release(); }

void GlTarget::release() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (color_) glDeleteTextures(1, &color_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    // Zeroed names make a second release harmless and tell resize() that there is nothing to keep.
    fbo_ = color_ = depth_ = 0;
}

void GlTarget::resize(int width, int height) {
    if (width == width_ && height == height_ && fbo_) return;
    release();
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists: GL's default minifying filter expects smaller copies and would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth_) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("an off-screen image of " + std::to_string(width_) + "x" + std::to_string(height_) +
                   " could not be made");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The viewport is not part of the framebuffer, so it is set to this image's size along with
    // it.
    glViewport(0, 0, width_, height_);
}

}  // namespace platform
