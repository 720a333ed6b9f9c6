#pragma once

#include <epoxy/gl.h>

namespace platform {

// An off-screen image to draw into: an RGBA colour texture, with a depth
// buffer when asked.
class GlTarget {
public:
    explicit GlTarget(bool withDepth) : withDepth_(withDepth) {}
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // Makes or remakes the buffers at this size; nothing when it is the same.
    void resize(int width, int height);
    void bind() const;
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    bool withDepth_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
