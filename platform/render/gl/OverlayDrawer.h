#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Overlay.h"

namespace platform {

class GlDevice;

// Draws overlay quads over whatever the bound target holds, in order, in
// window pixels (origin top left). A quad's uv (0, 0) is its image's top-left
// corner and (1, 1) the bottom-right; the image is tinted by the colour.
// Quads with no opacity are left out: they would change nothing.
class OverlayDrawer {
public:
    explicit OverlayDrawer(GlDevice& device);
    ~OverlayDrawer();
    OverlayDrawer(const OverlayDrawer&) = delete;
    OverlayDrawer& operator=(const OverlayDrawer&) = delete;

    void draw(const std::vector<OverlayQuad>& quads, float windowWidth, float windowHeight);

private:
    void flush(const OverlayQuad* imageOwner);

    GlDevice& device_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<float> vertices_;
};

}  // namespace platform
