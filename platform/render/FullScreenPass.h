#pragma once

#include "platform/core/ComponentClass.h"
#include "platform/render/Material.h"
#include "platform/render/RenderImage.h"

namespace platform {

// A full-screen pass on a camera: once per rendered frame, after the 3D view
// and before the interface, each enabled pass on the rendering camera's object
// (in component order) turns a source image into a destination. The default
// draws the source through `material`; a pass class overrides renderImage to
// set the material's values first. The material's values reach the shader's
// uniforms of the same names, the source arrives as "_MainTex"; a missing
// material or shader passes the image through unchanged. A pass that draws
// nothing into its destination leaves the image as it was.
//
// Headless runs draw nothing but still call every pass and record each blit
// (Renderer::lastFrame).
//
// Scene data: "material".
class FullScreenPass : public Component {
public:
    static void declare(ClassBuilder<FullScreenPass>& c);

    Asset<Material> material;

    virtual void renderImage(const RenderImage& source, const RenderImage& destination);

protected:
    void blit(const RenderImage& source, const RenderImage& destination, const Material* material);
};

}  // namespace platform
