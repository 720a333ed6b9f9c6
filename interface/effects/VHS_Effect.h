#pragma once

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Color.h"
#include "platform/core/Image.h"
#include "platform/render/FullScreenPass.h"

namespace encerrado {

// A worn video tape over the camera's picture: each rendered frame it feeds
// its material jittering colour, distortion, noise and vertical offsets, and
// draws the picture through it. Without a material the picture passes through.
class VHS_Effect : public platform::FullScreenPass {
public:
    static void declare(platform::ClassBuilder<VHS_Effect>& c);

    static constexpr const char* shader_sin_lineas = "Hidden/VHS";
    static constexpr const char* shader_con_lineas = "Hidden/VHSwithLines";

    // `_VHS_Material` is the pass's material (FullScreenPass::material).
    platform::Asset<platform::Image> _VHSNoise;
    float _textureIntensity = 0.713f;
    float _verticalOffset = 0.076f;
    float offsetColor = 0.0108f;
    float _OffsetDistortion = 1210;
    bool _scan = false;
    float _adjustLines = 2;
    platform::Color _scanLinesColor{0, 0, 0, 0};

    void renderImage(const platform::RenderImage& source, const platform::RenderImage& destination) override;

protected:
    void onFirstRun() override;
};

}  // namespace encerrado
