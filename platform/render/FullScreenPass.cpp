/*
 * Gives a pass its default behaviour: renderImage hands its material to blit, which forwards the
 * draw to the renderer and names this pass as the one asking.
 */
#include "platform/render/FullScreenPass.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace platform {

void FullScreenPass::declare(ClassBuilder<FullScreenPass>& c) { c.field("material", &FullScreenPass::material); }

void FullScreenPass::renderImage(const RenderImage& source, const RenderImage& destination) {
    blit(source, destination, material.get());
}

void FullScreenPass::blit(const RenderImage& source, const RenderImage& destination, const Material* m) {
    // Does nothing when the engine has no renderer.
    if (Renderer* r = engine().subsystem<Renderer>()) r->blit(source, destination, m, this);
}

}  // namespace platform
