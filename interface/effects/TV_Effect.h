#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/render/FullScreenPass.h"

namespace encerrado {

// The shell of a television look: its pass draws nothing, so the picture
// stays as it was.
class TV_Effect : public platform::FullScreenPass {
public:
    static void declare(platform::ClassBuilder<TV_Effect>& c);

    // `_TV_Material` is the pass's material (FullScreenPass::material).
    float _hardScan = 0;
    float _resolution = 0;

    void renderImage(const platform::RenderImage& source, const platform::RenderImage& destination) override;
};

}  // namespace encerrado
