#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/render/gl/SceneView.h"

namespace platform {

class GlDevice;
class GlProgram;
class Material;
struct ShaderEntry;

// Draws the 3D view into the device's view image: opaque surfaces, then
// alpha-blended ones from far to near, then particles. Each surface is lit by
// the ambient light and the few point and spot lights nearest to it.
class SceneDrawer {
public:
    static constexpr int maxLightsPerDraw = 8;

    explicit SceneDrawer(GlDevice& device);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Returns how many renderers were drawn (inside the view).
    int draw(const SceneView& view);

private:
    struct Draw {
        const SceneView::Item* item;
        int slot;
        float depth;
    };
    void drawSurface(const SceneView& view, const Draw& d);
    void setFrameUniforms(const GlProgram& p, const SceneView& view);
    void setLights(const GlProgram& p, const SceneView& view, const SceneView::Item& item);
    void drawParticles(const SceneView& view);

    GlDevice& device_;
    GLuint particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
    std::vector<int> nearest_;
};

}  // namespace platform
