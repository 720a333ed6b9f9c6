/*
 * Declares a component that hands one number to a TV_Effect, which is only forward-declared here,
 * so its users need not include it.
 */
#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class TV_Effect;

// The television look's slider setter.
class TVCanvasControl : public platform::Component {
public:
    static void declare(platform::ClassBuilder<TVCanvasControl>& c);

    platform::Ref<TV_Effect> _tv;

    void Resolution(float valor);
};

}  // namespace encerrado
