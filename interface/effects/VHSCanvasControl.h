#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class VHS_Effect;

// Setters of a tape effect's values for the sliders of a tuning panel; each
// takes effect from the next rendered frame.
class VHSCanvasControl : public platform::Component {
public:
    static void declare(platform::ClassBuilder<VHSCanvasControl>& c);

    platform::Ref<VHS_Effect> _vhs;

    void VerticalOffset(float valor);
    void OffsetDistortion(float valor);
    void NoiseTexture(float valor);
    void OffsetColor(float valor);
};

}  // namespace encerrado
